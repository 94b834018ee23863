#!/usr/bin/env bash
# Runs the notification test inside a private D-Bus session, where it plays the desktop's
# notification service itself; the session ends with the test.
#   run-notification-test.sh <test_app>
set -euo pipefail
tests=$1

if ! command -v dbus-run-session >/dev/null; then
  echo "SKIP: dbus-run-session is missing (package dbus-daemon; scripts/bootstrap installs it)"
  exit 77
fi
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
# The tests' main keeps a bus that ZORBEL_TEST_BUS names and drops any other.
exec dbus-run-session -- bash -c 'ZORBEL_TEST_BUS=$DBUS_SESSION_BUS_ADDRESS exec "$@"' \
  notification-session "$tests" --gtest_filter='QtDesktopNotificationTest.*'
