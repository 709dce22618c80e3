// Load run of mavo-server on loopback: many clients at once, each uploading and downloading a
// one-year synchronisation document again and again, on any store the server takes.
//
//   server_load [--server PATH] --db SPEC [--clients N] [--rounds N] [--kill] [--label TEXT]
//
// It creates one account per client in the store, starts the server on an ephemeral port and
// runs the clients (one thread and one connection per request each). Every download must give
// back the document the same client uploaded just before; after the run every client's stored
// document must be its last acknowledged upload. With --kill the server is killed (SIGKILL)
// half-way, started again on the same store, and no acknowledged upload may be missing.
// The last line is a summary for scripts:
//   RESULT label=.. requests=.. seconds=.. rps=.. p50_ms=.. p99_ms=.. failed=.. lost=..
// The exit status is 0 only when nothing failed and nothing was lost.
#include "app.h"
#include "storage.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Settings read from the command line. Without arguments there are 50 clients, 20 rounds each, no
// kill, and the server path is MAVO_SERVER_BINARY.
struct Options {
    std::string server = MAVO_SERVER_BINARY;
    // The store spec is passed to the server as --db. parse() fails when it is left empty.
    std::string db;
    // When no label is given, parse() fills it from the spec: the part before the first ':', or
    // the whole spec if there is no ':'.
    std::string label;
    int clients = 50;
    int rounds = 20;
    bool kill = false;
};

// ---------------------------------------------------------------------------------------------
// The document: a profile with its products, portions and 365 days of meals, activities and
// water, laid out as the program writes it.

const char* const foods[] = {"Овсяная каша на молоке",
                             "Творог 5%",
                             "Хлеб ржаной",
                             "Яйцо куриное",
                             "Гречка отварная",
                             "Куриная грудка",
                             "Яблоко",
                             "Банан",
                             "Кефир 1%",
                             "Сыр твёрдый",
                             "Рис отварной",
                             "Салат из свежих овощей",
                             "Суп куриный",
                             "Макароны отварные",
                             "Чай с сахаром",
                             "Кофе с молоком",
                             "Йогурт натуральный",
                             "Орехи грецкие",
                             "Рыба запечённая",
                             "Картофель отварной"};
// The entries of a day take their meal name in turn by index modulo 5.
const char* const meals[] = {"Завтрак", "Второй завтрак", "Обед", "Полдник", "Ужин"};
const char* const burns[] = {"Ходьба", "Бег трусцой", "Плавание", "Велосипед", "Силовая тренировка"};

// Formats v in fixed point with the given number of decimals. For example, number(62.47, 1) gives
// "62.5".
std::string number(double v, int decimals)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// Replaces &, <, > and " with XML entities and leaves every other byte alone. Multibyte UTF-8
// bytes never equal any of these four, so Cyrillic text passes through unchanged.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The part of a client's document that stays the same between its uploads, split where the
// changing day comment goes.
struct Document {
    // Everything up to and including the opening quote of the newest day's comment attribute.
    std::string head;
    // Everything from the closing quote of that attribute to the end of the document.
    std::string tail;
    // Each round's body differs only in this comment. Its length can grow with the round number:
    // round 9 to round 10 adds one byte, and the server's size check must follow that change.
    std::string withRound(int round) const
    {
        return head + escaped("Выгрузка №" + std::to_string(round)) + tail;
    }
};

// The document depends only on profile and seed. std::mt19937 gives the same sequence for the same
// seed, so a client's documents are the same on every run and differ from those of other clients.
Document makeDocument(const std::string& profile, int seed)
{
    std::mt19937 random(seed);
    // pick(n) gives 0 to n-1 by modulo. real(lo, hi) gives a value in [lo, hi) in steps of (hi −
    // lo) / 10000.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const auto real = [&](double lo, double hi) {
        return lo + (hi - lo) * double(random() % 10000) / 10000.0;
    };
    std::ostringstream x;
    // Every value below comes from one random sequence in a fixed order. Adding, removing or
    // moving a draw changes every value that follows it.
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package version=\"460\">\n";
    x << "  <profile name=\"" << escaped(profile) << "\">\n    <profile_info>\n";
    x << "      <name>Пользователь " << seed << "</name>\n      <age>34</age>\n      <sex>female</sex>\n"
      << "      <height>168</height>\n      <weight>" << number(real(55, 90), 1) << "</weight>\n"
      << "      <activity>normal</activity>\n      <target>60</target>\n"
      << "      <targetType>toLooseWeight</targetType>\n      <waist>72</waist>\n      <neck>33</neck>\n"
      << "      <thigh>98</thigh>\n      <proteins>90</proteins>\n      <fats>60</fats>\n"
      << "      <carbohydrates>200</carbohydrates>\n      <caloriesLimit>1700</caloriesLimit>\n"
      << "      <waterNorm>2100</waterNorm>\n      <proteinsPart>30</proteinsPart>\n"
      << "      <fatsPart>25</fatsPart>\n      <carbohydratesPart>45</carbohydratesPart>\n"
      << "      <customPFC>false</customPFC>\n      <splitMeals>true</splitMeals>\n"
      << "      <mealsGap>30</mealsGap>\n      <caloriesLimitAuto>true</caloriesLimitAuto>\n"
      << "      <waterNormAuto>true</waterNormAuto>\n    </profile_info>\n";
    x << "    <time_template time1=\"08:00\" time2=\"11:00\" time3=\"14:00\" time4=\"17:00\" "
         "time5=\"19:30\" time6=\"22:00\"/>\n";
    x << "    <products>\n";
    // Thirty user products with ids 1 to 30.
    for (int i = 0; i < 30; ++i)
        x << "      <product id=\"" << i + 1 << "\" n=\"Свой продукт " << i + 1 << "\" p=\""
          << number(real(0, 30), 1) << "\" f=\"" << number(real(0, 30), 1) << "\" c=\""
          << number(real(0, 70), 1) << "\" ca=\"" << number(real(20, 600), 1) << "\" gi=\"" << pick(100)
          << "\" c0=\"\" bar=\"\" del=\"false\"/>\n";
    x << "    </products>\n    <user_burns>\n";
    for (int i = 0; i < 5; ++i)
        x << "      <burn id=\"" << i << "\" n=\"Своя нагрузка " << i << "\" kgchas=\""
          << number(real(1, 12), 1) << "\"/>\n";
    x << "    </user_burns>\n    <portions>\n";
    // The portions use the first ten food names with ids 100 to 109. The main portion is 100, 150,
    // 200 or 250 grams.
    for (int i = 0; i < 10; ++i)
        x << "      <portprod n=\"" << foods[i] << "\" id=\"" << 100 + i
          << "\" cb=\"false\">\n        <portion n=\"Порция\" w=\"" << 100 + 50 * pick(4)
          << "\"/>\n        <portion n=\"Ложка\" w=\"15\"/>\n      </portprod>\n";
    x << "    </portions>\n    <days>\n";
    Document doc;
    for (int day = 0; day < 365; ++day) {
        // The days of one year, newest first, named as the program names its day files.
        using namespace std::chrono;
        // Day 0 is 31.12.2026, and day 364 is 01.01.2026, since 2026 has 365 days.
        const year_month_day ymd{sys_days(year(2026) / December / 31) - days(day)};
        char date[16];
        // The buffer holds the ten characters of dd.MM.yyyy plus the terminating zero.
        std::snprintf(date, sizeof date, "%02u.%02u.%d", unsigned(ymd.day()), unsigned(ymd.month()),
                      int(ymd.year()));
        std::ostringstream items;
        double p = 0, f = 0, c = 0, ca = 0, grams = 0;
        // A day has between 5 and 9 entries, and each weighs 50 to 290 grams in steps of 10.
        const int eaten = 5 + pick(5);
        for (int i = 0; i < eaten; ++i) {
            const double w = 50 + 10 * pick(25);
            const double ip = real(0, 25), ifat = real(0, 20), ic = real(0, 60);
            // Calories come from 4 per gram of protein and carbohydrate and 9 per gram of fat,
            // summed into the day totals as the entries are generated.
            const double ica = ip * 4 + ifat * 9 + ic * 4;
            p += ip, f += ifat, c += ic, ca += ica, grams += w;
            items << "        <eating_item t=\"" << 7 + i * 3 << ":" << (i % 2 ? "30" : "00") << "\" n=\""
                  << foods[pick(20)] << "\" id=\"" << 100 + pick(900) << "\" cb=\"false\" w=\"" << w
                  << "\" p=\"" << number(ip, 2) << "\" f=\"" << number(ifat, 2) << "\" c=\"" << number(ic, 2)
                  << "\" ca=\"" << int(ica) << "\" xe=\"" << number(ic / 12, 2) << "\" gn=\""
                  << number(ic / 10, 1) << "\" gi=\"" << pick(100) << "\" c0=\"" << meals[i % 5]
                  << "\" c1=\"\" c2=\"\" c3=\"\" r=\"false\"/>\n";
        }
        // Zero, one or two activities per day, each burning 50 to 449 kcal.
        const int burnCount = pick(3);
        int burned = 0;
        for (int i = 0; i < burnCount; ++i) {
            const int kcal = 50 + pick(400);
            burned += kcal;
            items << "        <burner_item n=\"" << burns[pick(5)] << "\" id=\"" << pick(50)
                  << "\" cb=\"false\" d=\"" << 10 * (1 + pick(9)) << "\" ca=\"" << kcal << "\" c0=\"\"/>\n";
        }
        int water = 0;
        // Six water entries of 250 ml each, from 8:00 to 18:00, for a total of 1,500.
        for (int i = 0; i < 6; ++i) {
            water += 250;
            items << "        <water_unit t=\"" << 8 + 2 * i << ":00\" v=\"250\"/>\n";
        }
        // The day's comment attribute is opened here. It stays empty on every day except the
        // newest, where the round comment is inserted between head and tail.
        x << "      <day date=\"" << date << "\" c0=\"";
        // On day 0 the text written so far becomes the head, and the stream is cleared so that
        // everything after the comment collects into the tail.
        if (day == 0) {
            doc.head = x.str();
            x.str("");
        }
        // The totals are written as attributes of the day element, and the day's entries follow
        // inside it. The entries were collected first so that their sums are known here.
        x << "\" xesum=\"" << number(c / 12, 2) << "\" gnsum=\"" << number(c / 10, 1) << "\" wasum=\""
          << water << "\" casum=\"" << number(ca, 1) << "\" w=\"" << number(real(55, 90), 1) << "\" psum=\""
          << number(p, 1) << "\" fsum=\"" << number(f, 1) << "\" csum=\"" << number(c, 1) << "\" burn=\""
          << burned << "\" wsum=\"" << int(grams) << "\">\n"
          << items.str() << "      </day>\n";
    }
    x << "    </days>\n  </profile>\n</package>\n";
    doc.tail = x.str();
    return doc;
}

// ---------------------------------------------------------------------------------------------
// The server process.

class ServerProcess {
public:
    // Starts the server as a child process. The child's stdout goes into a pipe, its stderr is
    // appended to the log, and it asks for port 0 so the system picks a free port. The constructor
    // returns only after the first line of the pipe has announced that port.
    ServerProcess(const Options& o, const std::string& log) : m_pid(-1)
    {
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("pipe failed");
        m_pid = fork();
        if (m_pid == 0) {
            // In the child, stdout is redirected to the write end of the pipe, which is the only
            // place the parent reads the port from.
            dup2(out[1], STDOUT_FILENO);
            const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (err >= 0)
                dup2(err, STDERR_FILENO);
            close(out[0]);
            // If execl fails, the child exits with status 127. The parent then reads an empty line
            // and throws.
            execl(o.server.c_str(), o.server.c_str(), "--db", o.db.c_str(), "--port", "0", nullptr);
            _exit(127);
        }
        // The parent closes its copy of the write end, so the read below sees end of file if the
        // child dies before it prints anything.
        close(out[1]);
        m_out = out[0];
        std::string line;
        char c = 0;
        // The line is read one byte at a time up to the first newline.
        while (read(m_out, &c, 1) == 1 && c != '\n')
            line += c;
        if (line.rfind("listening on ", 0) != 0)
            throw std::runtime_error("the server did not start (see " + log + ")");
        // The prefix "listening on " is 13 characters long. For example, "listening on 41233"
        // gives port 41233, and std::stoi throws if no number follows.
        m_port = std::stoi(line.substr(13));
    }
    // Sends SIGTERM and polls up to 100 times at 50 ms each, about five seconds in all. It then
    // falls back to SIGKILL with a blocking wait. All of this is skipped once killHard has set
    // m_pid to -1.
    ~ServerProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            for (int i = 0; i < 100 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (waitpid(m_pid, nullptr, WNOHANG) == 0) {
                ::kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
            }
        }
        // The read end of the pipe stays open for the life of the object and is closed only here.
        close(m_out);
    }
    int port() const { return m_port; }
    // Kills the server at once and reaps it. m_pid is then set to -1, so the destructor does not
    // signal the old process.
    void killHard()
    {
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid;
    int m_out = -1;
    int m_port = 0;
};

// ---------------------------------------------------------------------------------------------
// The clients.

struct Client {
    // The profile name as it is sent in the upload form and in the download path.
    std::string profile; // lower case, as the program sends it
    // The key returned when the account was made. It is sent with uploads and is the first part of
    // the download path.
    std::string phoneKey;
    std::string email;
    Document document;
    // Set only when the server's reply passed every check in upload(). It is the round the stored
    // document must match at the end.
    std::optional<int> acknowledged; // round of the last upload the server confirmed
    // Set only when an upload fails after the kill. That document may or may not have reached the
    // store.
    std::optional<int> attempted;    // round of an upload cut off by the kill
    // Holds the time of each successful upload and each download that got a reply.
    std::vector<double> latencies;   // milliseconds
    // Counts failed uploads before the kill and downloads that failed or came back different. Only
    // the first error text is kept.
    int failed = 0;
    std::string firstError;
};

// Percent-encodes every byte except letters, digits and - _ . ~. Each byte of a multibyte
// character is encoded separately. For example, a space becomes "%20".
std::string pathEncoded(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        // The byte is passed to isalnum as unsigned char, so bytes above 127 are never passed as
        // negative values.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A new connection is made for every request. URL encoding is turned off because the download path
// is already encoded by pathEncoded. Connecting may take 10 s, and reads and writes 60 s each.
httplib::Client connection(int port)
{
    httplib::Client http("127.0.0.1", port);
    http.set_url_encode(false);
    http.set_connection_timeout(10, 0);
    http.set_read_timeout(60, 0);
    http.set_write_timeout(60, 0);
    // These headers are sent with every request from this client.
    http.set_default_headers({{"User-Agent", "Mavo-Soft"},
                              {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}});
    return http;
}

// Uploads one round; an empty text when the server acknowledged it, else what went wrong.
std::string upload(int port, const Client& c, const std::string& body)
{
    // Four plain fields and the document as a file part named sync.xml.
    httplib::MultipartFormDataItems form = {
        {"MAX_FILE_SIZE", "30000000", "", ""},
        {"ACC", c.email, "", ""},
        {"KEY", c.phoneKey, "", ""},
        {"PROF", c.profile, "", ""},
        {"DF2SOW", body, "sync.xml", "text/html"},
    };
    auto http = connection(port);
    const auto res = http.Post("/sync/upload.php", form);
    // No response at all means a transport error, such as a refused or reset connection.
    if (!res)
        return "upload: " + httplib::to_string(res.error());
    // The server must answer 200 with a body that starts with "OK;".
    if (res->status != 200 || res->body.rfind("OK;", 0) != 0)
        return "upload: " + std::to_string(res->status) + " " + res->body.substr(0, 80);
    // The reply must also contain the uploaded size between semicolons. For example, a 412345-byte
    // body needs ";412345;" somewhere in the reply.
    if (res->body.find(";" + std::to_string(body.size()) + ";") == std::string::npos)
        return "upload: wrong size in " + res->body;
    return {};
}

// The stored document, or what went wrong in `error`.
std::optional<std::string> download(int port, const Client& c, std::string& error)
{
    auto http = connection(port);
    // The path is "/sync/<phoneKey>_<encoded profile>.xml".
    const auto res = http.Get(("/sync/" + c.phoneKey + "_" + pathEncoded(c.profile) + ".xml").c_str());
    if (!res) {
        error = "download: " + httplib::to_string(res.error());
        return std::nullopt;
    }
    if (res->status != 200) {
        error = "download: " + std::to_string(res->status);
        return std::nullopt;
    }
    return res->body;
}

double sinceMs(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// An option that takes a value needs a following argument, so a trailing "--rounds" is treated as
// unknown. Any unknown argument makes the parse fail.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--server" && hasValue)
            o.server = argv[++i];
        else if (arg == "--db" && hasValue)
            o.db = argv[++i];
        else if (arg == "--label" && hasValue)
            o.label = argv[++i];
        else if (arg == "--clients" && hasValue)
            o.clients = std::clamp(std::atoi(argv[++i]), 1, 1000);
        else if (arg == "--rounds" && hasValue)
            o.rounds = std::clamp(std::atoi(argv[++i]), 1, 10000);
        else if (arg == "--kill")
            o.kill = true;
        else
            return false;
    }
    if (o.label.empty())
        o.label = o.db.substr(0, o.db.find(':'));
    // Succeeds only when a store spec was given.
    return !o.db.empty();
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: server_load [--server PATH] --db SPEC [--clients N] [--rounds N] [--kill] "
                     "[--label TEXT]\n";
        return 2;
    }
    // SIGPIPE is ignored, so writing to a connection the server has dropped, as after the kill,
    // gives an error result instead of ending this process.
    std::signal(SIGPIPE, SIG_IGN);
    // One log per label and mode. For example, label "x" with --kill writes
    // server_load-x-kill.log.
    const std::string log = "server_load-" + o.label + (o.kill ? "-kill" : "") + ".log";

    // Accounts, one per client, made in the store the server will use.
    std::vector<Client> clients(std::size_t(o.clients));
    // The time and the process id make the account emails differ between runs, so a store that is
    // used again gets new accounts.
    const std::string run = std::to_string(std::time(nullptr)) + "-" + std::to_string(getpid());
    try {
        // The store is opened in this process and released at the end of this block, before the
        // server is started on the same store.
        auto storage = mavo::openStorage(o.db);
        mavo::App app(*storage);
        for (int i = 0; i < o.clients; ++i) {
            Client& c = clients[std::size_t(i)];
            c.email = "load" + std::to_string(i) + "-" + run + "@example.org";
            const auto made = app.addAccount(c.email);
            // addAccount returns either an error text or the new account. Any error stops the run
            // before the server starts.
            if (const auto* error = std::get_if<std::string>(&made)) {
                std::cerr << "server_load: cannot add an account: " << *error << "\n";
                return 1;
            }
            c.phoneKey = std::get<mavo::NewAccount>(made).phoneKey;
            // Profile names have a space and Cyrillic letters, so every download path goes through
            // percent-encoding.
            c.profile = "профиль " + std::to_string(i);
            c.document = makeDocument(c.profile, i + 1);
        }
    } catch (const std::exception& e) {
        std::cerr << "server_load: " << e.what() << "\n";
        return 1;
    }
    // The size printed is client 0's document at round 0.
    std::cout << o.label << ": " << o.clients << " clients x " << o.rounds << " rounds, document of "
              << clients[0].document.withRound(0).size() << " bytes" << (o.kill ? ", SIGKILL half-way" : "")
              << std::endl;

    // Held in an optional so the server can be destroyed and started again after the kill.
    std::optional<ServerProcess> server;
    try {
        server.emplace(o, log);
    } catch (const std::exception& e) {
        std::cerr << "server_load: " << e.what() << "\n";
        return 1;
    }
    const int port = server->port();

    // Set just before the kill: a request failing after it is cut off, not failed.
    std::atomic<bool> killed = false;
    // Total acknowledged uploads over all clients. The kill waits for it to reach half of all
    // planned uploads.
    std::atomic<int> acknowledged = 0;
    // The number of client threads still working. The Done guard lowers it on every way out of the
    // lambda, including the early returns.
    std::atomic<int> running = o.clients;
    const auto work = [&](Client& c) {
        struct Done {
            std::atomic<int>& running;
            ~Done() { --running; }
        } done{running};
        // Each round uploads the round's document and, once it is acknowledged, downloads it again
        // and compares the two.
        for (int round = 0; round < o.rounds; ++round) {
            const std::string body = c.document.withRound(round);
            auto start = Clock::now();
            const std::string error = upload(port, c, body);
            const double ms = sinceMs(start);
            if (!error.empty()) {
                // After the kill, a failed upload is remembered as cut off and the thread ends.
                // Whether the store kept it is decided in the final check.
                if (killed) {
                    c.attempted = round;
                    return;
                }
                ++c.failed;
                if (c.firstError.empty())
                    c.firstError = error;
                // Before the kill, a failed upload is counted and the next round is tried.
                // c.acknowledged keeps the earlier round.
                continue;
            }
            // Only acknowledged uploads add a latency.
            c.latencies.push_back(ms);
            c.acknowledged = round;
            ++acknowledged;
            start = Clock::now();
            std::string downloadError;
            const auto back = download(port, c, downloadError);
            // A download that fails after the kill ends the thread without counting a failure. The
            // upload has already been recorded as acknowledged.
            if (!back && killed)
                return;
            // The download's time is recorded even when its body turns out to be different.
            c.latencies.push_back(sinceMs(start));
            // The download must equal, byte for byte, the body this client uploaded just before.
            if (!back || *back != body) {
                ++c.failed;
                if (c.firstError.empty())
                    c.firstError = back ? "download: another document came back" : downloadError;
            }
        }
    };

    // The clock starts before the threads are made. The measured seconds include thread start-up
    // and, with --kill, the kill itself.
    const auto begin = Clock::now();
    std::vector<std::thread> threads;
    // std::ref makes each thread work on its element of the vector and not on a copy. The vector
    // is not resized after this point, so those references stay valid.
    for (auto& c : clients)
        threads.emplace_back(work, std::ref(c));
    if (o.kill) {
        // The kill comes at half of all planned uploads: 50 × 20 / 2 = 500 by default. The wait
        // also ends when no thread is running, so it cannot hang if too many uploads fail.
        const int half = o.clients * o.rounds / 2;
        while (acknowledged < half && running > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The flag is set before SIGKILL is sent, so any request that fails from then on is
        // treated as cut off.
        killed = true;
        server->killHard();
        std::cout << "killed the server after " << acknowledged << " acknowledged uploads" << std::endl;
    }
    for (auto& t : threads)
        t.join();
    const double seconds = sinceMs(begin) / 1000.0;

    // After a kill the server starts again on the same store before the check.
    if (o.kill) {
        // The old process was already reaped by killHard, so reset only closes its pipe. The new
        // server may get a different port.
        server.reset();
        try {
            server.emplace(o, log);
        } catch (const std::exception& e) {
            std::cerr << "server_load: the server did not start again: " << e.what() << "\n";
            return 1;
        }
    }

    // Every client's stored document is its last acknowledged upload (or, after a kill, the
    // upload that was cut off, when the store took it before the reply was lost).
    int lost = 0, failed = 0, cutOffKept = 0;
    std::vector<double> all;
    for (auto& c : clients) {
        failed += c.failed;
        if (c.failed)
            std::cerr << c.profile << ": " << c.failed << " failed, first: " << c.firstError << "\n";
        all.insert(all.end(), c.latencies.begin(), c.latencies.end());
        std::string error;
        // The check uses the port of the current server and not the port captured for the client
        // threads, which is stale after a restart.
        const auto stored = download(server->port(), c, error);
        const bool isAcknowledged =
            stored && c.acknowledged && *stored == c.document.withRound(*c.acknowledged);
        // An upload cut off by the kill may have been stored before its reply was lost. Both
        // outcomes are accepted.
        const bool isCutOff = stored && c.attempted && *stored == c.document.withRound(*c.attempted);
        if (isCutOff)
            ++cutOffKept;
        // A client with no acknowledged upload can never count as lost. A client whose stored
        // document is neither its acknowledged round nor its cut-off round counts once.
        if (c.acknowledged && !isAcknowledged && !isCutOff) {
            ++lost;
            std::cerr << c.profile << ": acknowledged round " << *c.acknowledged << " is not stored ("
                      << (stored ? "another document" : error) << ")\n";
        }
    }
    std::sort(all.begin(), all.end());
    // Nearest-rank percentile: the index is ceil(q·n) − 1, capped at n − 1. For example, with n =
    // 2000 and q = 0.99 the index is 1979. Without any latencies the result is 0.
    const auto percentile = [&](double q) {
        return all.empty()
                   ? 0.0
                   : all[std::min(all.size() - 1, std::size_t(std::ceil(q * double(all.size()))) - 1)];
    };
    // Each latency is one request, so the rate counts acknowledged uploads and downloads that got
    // a reply, but not failed uploads or the final check.
    const double rps = double(all.size()) / seconds;
    if (o.kill)
        std::cout << "after the restart: the last acknowledged upload of each of " << o.clients
                  << " clients checked (" << acknowledged << " acknowledged in all); " << cutOffKept
                  << " uploads cut off by the kill had been stored" << std::endl;
    // The label gets "+kill" for a kill run, so both kinds of run can be told apart in one list of
    // results.
    std::printf("RESULT label=%s%s requests=%zu seconds=%.2f rps=%.1f p50_ms=%.1f p99_ms=%.1f failed=%d "
                "lost=%d\n",
                o.label.c_str(), o.kill ? "+kill" : "", all.size(), seconds, rps, percentile(0.50),
                percentile(0.99), failed, lost);
    // The exit status is 0 only when nothing failed and nothing was lost. A missing cut-off upload
    // counts as neither.
    return failed == 0 && lost == 0 ? 0 : 1;
}
