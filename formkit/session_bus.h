#pragma once

// The programs use a D-Bus session bus when there is one (a screen reader
// reaches them through it), and never start one themselves.

namespace formkit {

// Without a session bus (DBUS_SESSION_BUS_ADDRESS unset or empty, and no bus
// socket of ours in XDG_RUNTIME_DIR), D-Bus's client library would start one
// for the X display (dbus-launch --autolaunch): a daemon that outlives the
// program and a file under ~/.dbus. This names an address that no D-Bus
// library connects to, so that every attempt simply fails. Called before the
// Qt application is created; with a bus there, it changes nothing.
void KeepFromStartingSessionBus();

} // namespace formkit
