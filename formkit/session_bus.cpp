#include "formkit/session_bus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace formkit {

namespace {

bool Set(const char* value) {
    return value != nullptr && *value != '\0';
}

// The bus D-Bus's client library finds without an address: the socket "bus"
// in the runtime folder, when it belongs to this user.
bool RuntimeFolderHoldsBus() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (!Set(runtimeFolder)) {
        return false;
    }
    const std::string socket = std::string(runtimeFolder) + "/bus";
    struct stat info {};
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           info.st_uid == ::getuid();
}

} // namespace

void KeepFromStartingSessionBus() {
    if (Set(std::getenv("DBUS_SESSION_BUS_ADDRESS")) || RuntimeFolderHoldsBus()) {
        return;
    }
    // Not a transport any D-Bus library knows: connecting fails at once.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace formkit
