#include "service.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

constexpr auto loopback = "127.0.0.1";
constexpr int anyFreePort = 0;

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "decant-sandbox: " << message << '\n';
    std::exit(EXIT_FAILURE);
}

int requestedPort(int argc, char* argv[]) {
    if (argc == 1)
        return anyFreePort;
    bool valid = argc == 3 && std::string_view(argv[1]) == "--port";
    const int port = valid ? QString(argv[2]).toUShort(&valid) : 0;
    if (!valid)
        fail("the only option is --port N, with N from 0 to 65535");
    return port;
}

QString requiredSetting(const char* name) {
    if (qEnvironmentVariableIsEmpty(name))
        fail(std::string("the environment variable ") + name + " must be set");
    return qEnvironmentVariable(name);
}

/// Returns the port on which connections are now accepted.
int bindToLoopback(httplib::Server& server, int port) {
    // The library's own options would let two sandboxes share a port, each with half the orders.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    if (port == anyFreePort)
        port = server.bind_to_any_port(loopback);
    else if (!server.bind_to_port(loopback, port))
        fail("cannot listen on port " + std::to_string(port));
    if (port < 0)
        fail("cannot find a free port");
    return port;
}

/// Orders live only in memory, so there is nothing to save. Stopping the server instead would wait
/// seconds for the idle connections that a web view holds open.
void exitOnSignal() {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { std::_Exit(EXIT_SUCCESS); });
}

} // namespace

int main(int argc, char* argv[]) {
    const int port = requestedPort(argc, argv);
    sandbox::Service service;
    service.credentials = {requiredSetting("DECANT_PAYMENT_APP_KEY"),
                           requiredSetting("DECANT_PAYMENT_SECRET")};
    exitOnSignal();

    httplib::Server server;
    // A connection that is kept alive holds on to one of the server's few threads.
    server.set_keep_alive_max_count(1);
    server.set_payload_max_length(64 * 1024);
    sandbox::serveApi(server, service);
    sandbox::serveCheckout(server, service);
    server.Get("/checkversion", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(DECANT_VERSION, "text/plain");
    });

    service.origin = QString("http://%1:%2").arg(loopback).arg(bindToLoopback(server, port));
    // Whoever started the sandbox waits for this line, and may connect as soon as it arrives.
    std::cout << service.origin.toStdString() << std::endl;
    return server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}
