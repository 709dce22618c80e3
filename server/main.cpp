// mavo-server: the command line.
//   mavo-server [--db sqlite:PATH|postgresql:CONN] [--listen ADDR] [--port N]
//               [--cert FILE --key FILE] [--read-timeout SECONDS] [--key-failures N]
//   mavo-server [--db ...] account add EMAIL
#include "app.h"
#include "storage.h"

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The command-line settings, holding these defaults until `parse` overrides them.
struct Options {
    std::string db = "sqlite:mavo-server.sqlite";
    std::string listen = "127.0.0.1";
    int port = 8080;
    std::string cert;
    std::string key;
    int readTimeout = 20;
    // Passed on as `AppOptions::keyFailuresPerMinute`.
    std::size_t keyFailures = 10;
    // Words that are not options, in order; only "account add EMAIL" is accepted.
    std::vector<std::string> command;
};

constexpr const char* kUsage =
    "usage: mavo-server [--db sqlite:PATH|postgresql:CONNSTRING] [--listen ADDR] [--port N]\n"
    "                   [--cert FILE --key FILE] [--read-timeout SECONDS] [--key-failures N]\n"
    "       mavo-server [--db ...] account add EMAIL\n"
    "Serves the synchronisation, sharing and product requests of the program.\n"
    "Port 0 takes a free port; the first line printed is \"listening on PORT\".\n"
    "--key-failures: failed key attempts a client address may make per minute (then 429).\n";

// True only when all of `s` is a number in [min, max]: "80x" stops before the end and fails, and
// out-of-range or non-numeric text makes std::stol throw, which is caught.
bool parseNumber(const std::string& s, long min, long max, long& value)
{
    try {
        std::size_t used = 0;
        value = std::stol(s, &used);
        return used == s.size() && value >= min && value <= max;
    } catch (const std::exception&) {
        return false;
    }
}

// False on an unknown option, an option missing its value, a number out of range, or only one of
// --cert and --key.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not read it again as an option.
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        long n = 0;
        if (arg == "--db") {
            if (!value(o.db))
                return false;
        } else if (arg == "--listen") {
            if (!value(o.listen))
                return false;
        } else if (arg == "--port") {
            if (!value(text) || !parseNumber(text, 0, 65535, n))
                return false;
            o.port = int(n);
        } else if (arg == "--cert") {
            if (!value(o.cert))
                return false;
        } else if (arg == "--key") {
            if (!value(o.key))
                return false;
        } else if (arg == "--read-timeout") {
            if (!value(text) || !parseNumber(text, 1, 3600, n))
                return false;
            o.readTimeout = int(n);
        } else if (arg == "--key-failures") {
            if (!value(text) || !parseNumber(text, 1, 1000000, n))
                return false;
            o.keyFailures = std::size_t(n);
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else {
            o.command.push_back(arg);
        }
    }
    // --cert and --key must be given together or not at all.
    return o.cert.empty() == o.key.empty();
}

// The current UTC time in ISO 8601 form with a trailing "Z", for log lines.
std::string now()
{
    const std::time_t t = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return buffer;
}

// Body texts for the errors httplib answers by itself, before any request reaches App; every
// status not listed falls under a server or request error text.
const char* statusText(int status)
{
    switch (status) {
    case 400:
        return "Неверный запрос";
    case 404:
        return "Не найдено";
    case 405:
        return "Метод не поддерживается";
    case 408:
        return "Истекло время ожидания запроса";
    case 413:
        return "Файл больше 30000000 байт";
    case 414:
        return "Слишком длинный адрес";
    default:
        return status >= 500 ? "Ошибка сервера" : "Ошибка запроса";
    }
}

// Builds the HTTP or HTTPS server, routes each request through one App, prints the bound port and
// serves until SIGINT or SIGTERM; returns 1 when the certificate or the address cannot be used.
int serve(const Options& o, mavo::Storage& storage)
{
    mavo::AppOptions appOptions;
    appOptions.keyFailuresPerMinute = o.keyFailures;
    mavo::App app(storage, appOptions);

    std::unique_ptr<httplib::Server> server;
    // TLS is used exactly when a certificate was given; `parse` has already ensured the key came
    // with it.
    const bool secure = !o.cert.empty();
    if (secure) {
        auto tls = std::make_unique<httplib::SSLServer>(o.cert.c_str(), o.key.c_str());
        if (!tls->is_valid()) {
            std::cerr << "mavo-server: cannot use the certificate " << o.cert << " and key " << o.key << "\n";
            return 1;
        }
        server = std::move(tls);
    } else {
        server = std::make_unique<httplib::Server>();
    }
    // The body of one upload holds the file and a few small fields.
    server->set_payload_max_length(appOptions.maxUpload + 1024 * 1024);
    // The same limit bounds reading a request and writing a reply.
    server->set_read_timeout(o.readTimeout, 0);
    // Headers and body go out in separate writes; without this a reply waits for the
    // client's delayed acknowledgement.
    server->set_tcp_nodelay(true);
    server->set_write_timeout(o.readTimeout, 0);

    // Turns the httplib request into a mavo::Request, lets App answer it, and copies status,
    // headers and body back.
    const auto handler = [&app, secure](const httplib::Request& req, httplib::Response& res) {
        mavo::Request r;
        r.method = req.method;
        r.path = req.path;
        r.query.insert(req.params.begin(), req.params.end());
        r.multipart = req.is_multipart_form_data();
        // An upload may be 30 MB: its content moves over instead of being copied. Nothing
        // reads the parts after the handler.
        for (const auto& [name, part] : req.files) {
            // The part is taken over in place; its content is left moved-from in httplib's
            // request.
            auto& content = const_cast<std::string&>(part.content);
            r.form.emplace(name, mavo::FormPart{std::move(content), part.filename, part.content_type});
        }
        r.host = req.get_header_value("Host");
        // A TLS proxy on this machine tells the scheme clients used.
        const bool local = req.remote_addr == "127.0.0.1" || req.remote_addr == "::1";
        // The forwarded-scheme header counts only from a loopback peer; from any other address it
        // is ignored.
        r.secure = secure || (local && req.get_header_value("X-Forwarded-Proto") == "https");
        r.client = req.remote_addr;
        mavo::Response answer = app.handle(r);
        res.status = answer.status;
        for (const auto& [name, value] : answer.headers)
            res.set_header(name, value);
        res.set_content(std::move(answer.body), answer.contentType);
    };
    // Every method and path reaches App::handle, which decides on 404 and 405 itself.
    const std::string every = "/.*";
    server->Get(every, handler);
    server->Post(every, handler);
    server->Put(every, handler);
    server->Delete(every, handler);
    server->Patch(every, handler);
    server->Options(every, handler);
    // Runs for error statuses; a body App already set is left as it is, and only empty ones get
    // the text from statusText.
    server->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty())
            res.set_content(statusText(res.status), "text/plain; charset=utf-8");
    });
    // One line per request on stderr: time, peer, method, masked path, status and body size.
    server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::fprintf(stderr, "%s %s %s %s %d %zu\n", now().c_str(), req.remote_addr.c_str(),
                     req.method.c_str(), mavo::App::logPath(req.path).c_str(), res.status, res.body.size());
    });

    // With port 0 the system picks a free port and bind_to_any_port reports it; a negative result
    // and a failed fixed bind both leave 0, which marks failure below.
    int port = o.port;
    if (port == 0) {
        port = server->bind_to_any_port(o.listen);
        if (port < 0)
            port = 0;
    } else if (!server->bind_to_port(o.listen, port)) {
        port = 0;
    }
    if (port == 0) {
        std::cerr << "mavo-server: cannot listen on " << o.listen << ":" << o.port << "\n";
        return 1;
    }
    // Printed and flushed at once so a parent process can read the chosen port before any request
    // arrives.
    std::printf("listening on %d\n", port);
    std::fflush(stdout);

    // SIGINT and SIGTERM stop the server after the requests under way.
    std::thread stopper([&server] {
        // The signals are blocked in every thread, so only this sigwait receives them.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        int received = 0;
        // Waits for whichever of SIGINT and SIGTERM comes first; `received` is not looked at.
        sigwait(&signals, &received);
        server->stop();
    });
    // Detached: when the server stops for another reason, main returns without waiting for a
    // signal.
    stopper.detach();
    // Blocks until stop() is called from the stopper thread.
    server->listen_after_bind();
    return 0;
}

int account(const Options& o, mavo::Storage& storage)
{
    // Expects exactly "account add EMAIL"; anything else prints usage and exits with 2.
    if (o.command.size() != 3 || o.command[1] != "add") {
        std::cerr << kUsage;
        return 2;
    }
    // Default options suffice, since no requests are served here.
    mavo::App app(storage);
    const auto created = app.addAccount(o.command[2]);
    if (const std::string* error = std::get_if<std::string>(&created)) {
        std::cerr << "mavo-server: " << *error << "\n";
        return 1;
    }
    // The plain keys exist only in this result; they are printed once and not kept.
    const auto& keys = std::get<mavo::NewAccount>(created);
    std::cout << "account: " << o.command[2] << "\n"
              << "phone synchronisation key: " << keys.phoneKey << "\n"
              << "computer account key: " << keys.computerKey << "\n"
              << "The keys are shown only now; the server keeps only their hashes.\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    // Any command other than "account" is a usage error, exit code 2.
    if (!parse(argc, argv, o) || (!o.command.empty() && o.command[0] != "account")) {
        std::cerr << kUsage;
        return 2;
    }
    // Block the stop signals in every thread; one thread waits for them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Set before any thread starts, so the HTTP worker threads and the stopper inherit the blocked
    // mask.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A write to a socket the client already closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        // Opening the storage may throw; the message goes to stderr and the exit code is 1.
        std::unique_ptr<mavo::Storage> storage = mavo::openStorage(o.db);
        if (!o.command.empty())
            return account(o, *storage);
        return serve(o, *storage);
    } catch (const std::exception& e) {
        std::cerr << "mavo-server: " << e.what() << "\n";
        return 1;
    }
}
