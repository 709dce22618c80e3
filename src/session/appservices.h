#pragma once

namespace kk {

class Clipboard;
class Clock;
class DriveProbe;
class HttpClient;
class MachineStore;
class Opener;
class Printer;
class Prompts;
class SoundPlayer;

// Everything that leaves the process, handed to the owner and the windows by reference:
// the program passes the system implementations, the tests their fakes.
struct AppServices {
    MachineStore& store;
    Prompts& prompts;
    Clock& clock;
    Clipboard& clipboard;
    Opener& opener;
    const DriveProbe& drives;
    HttpClient& http; // requests to the vendor's servers
    Printer& printer;
    SoundPlayer& sound;
};

} // namespace kk
