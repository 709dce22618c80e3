// Writes the alarm chime: a soft two-note "ding-dong" (A5 then E5, each with a quiet octave
// overtone and a bell-like decay), 1.6 s of 16-bit mono PCM at 44.1 kHz in a WAV file.
// Usage: kk_chime OUT.wav
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Also sets the byte rate in the header: two bytes per mono 16-bit sample.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double start;  // seconds
    double freq;   // Hz
    double length; // seconds
};

// WAV fields are little-endian, so the low byte is written first.
void put16(std::vector<unsigned char>& out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Writes the low half first, so the four bytes come out little-endian.
void put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kk_chime OUT.wav\n");
        return 2;
    }
    const double total = 1.6;
    // The second note starts at 0.45 s, while the first is still sounding, and ends at
    // 0.45+1.15=1.6 s, the exact length of the buffer.
    const Note notes[] = {{0.0, 880.0, 0.9}, {0.45, 659.25, 1.15}};
    // 1.6 × 44100 = 70560 samples.
    const int count = static_cast<int>(total * kRate);
    std::vector<double> mix(count, 0.0);
    for (const Note& n : notes) {
        const int first = static_cast<int>(n.start * kRate);
        const int samples = static_cast<int>(n.length * kRate);
        // The bound on first+i keeps a note that runs past the end from writing beyond the buffer.
        for (int i = 0; i < samples && first + i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double attack = std::fmin(1.0, t / 0.008);           // no click at the start
            const double decay = std::exp(-t * 3.2);                   // a bell fades away
            // Falls linearly to 0 over the note's last 80 ms and reaches 0 when t equals the
            // length.
            const double tail = std::fmin(1.0, (n.length - t) / 0.08); // and ends in silence
            const double wave =
                std::sin(2 * kPi * n.freq * t) + 0.25 * std::sin(4 * kPi * n.freq * t) * std::exp(-t * 6);
            mix[first + i] += 0.42 * attack * decay * tail * wave;
        }
    }

    std::vector<unsigned char> data;
    data.reserve(count * 2);
    for (double v : mix) {
        const double clipped = std::fmax(-1.0, std::fmin(1.0, v));
        // The signed sample is stored through a uint16 so that put16 writes its two's-complement
        // bytes.
        put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767))));
    }
    std::vector<unsigned char> file;
    const char riff[] = "RIFF";
    file.insert(file.end(), riff, riff + 4);
    // The header is 44 bytes and the RIFF size excludes its first 8, which gives 36 plus the data
    // size.
    put32(file, static_cast<std::uint32_t>(36 + data.size()));
    const char wavefmt[] = "WAVEfmt ";
    file.insert(file.end(), wavefmt, wavefmt + 8);
    put32(file, 16);
    put16(file, 1); // PCM
    put16(file, 1); // mono
    put32(file, kRate);
    put32(file, kRate * 2);
    // Two bytes per frame: one channel of 16 bits.
    put16(file, 2);
    put16(file, 16);
    const char dataTag[] = "data";
    file.insert(file.end(), dataTag, dataTag + 4);
    put32(file, static_cast<std::uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    // A short write and a failing fclose both count as failures.
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "kk_chime: could not write %s\n", argv[1]);
        // A partly written file is removed so no broken WAV is left behind.
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
