#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Tries the README's commands as a new user would, on a clean Debian 12:
# debootstraps a minimal bookworm root, copies the repository in, and there,
# as a user with sudo, runs scripts/run.sh (without a display the program
# starts on a virtual one; it is ended once its window shows) and
# scripts/package.sh, installs the package with `apt install ./...`, and
# starts the installed program from its desktop entry under Xvfb. Prints the
# time each step took.
#
#   scripts/check-fresh-root.sh [ROOT]
#
# Run as root, with a Debian mirror in reach ($TYPELOOM_MIRROR, by default
# http://deb.debian.org/debian). ROOT is a new folder (by default one under
# /var/tmp), removed at the end unless TYPELOOM_KEEP_ROOT=1. Everything in the
# root runs in mount and process namespaces of its own: its mounts never reach
# the host's, and its processes end with it. Not part of the test command: it
# downloads and builds everything afresh and takes a while.
set -euo pipefail

suite=bookworm
user=tester
app_id=com.corvanesoftware.Typeloom
# Generous: a step ends early when what it waits for happens.
window_wait_s=600

say() { echo "check-fresh-root.sh: $*" >&2; }

# Runs a step and notes its time in $timings_file; the first failure ends
# the check.
step() {
  local name=$1 start end
  shift
  say "step: $name"
  start=$(date +%s.%N)
  if ! "$@"; then
    say "step failed: $name"
    exit 1
  fi
  end=$(date +%s.%N)
  awk -v name="$name" -v start="$start" -v end="$end" \
    'BEGIN { printf "%-50s %7.1f s\n", name, end - start }' >>"$timings_file"
}

report() {
  echo "Times:"
  sed 's/^/  /' "$timings_file"
}

# A command in the root as the user, in a login-like environment of its own
# and without a display.
as_user() {
  chroot "$root" runuser -u "$user" -- env -i HOME="/home/$user" USER="$user" LOGNAME="$user" \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 TERM=dumb \
    bash -c "cd ~/typeloom && $1"
}

# ---- Inside the namespaces ----------------------------------------------

mount_system() {
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro sysfs "$root/sys"
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
}

set_up_root() {
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  printf '127.0.0.1 localhost %s\n' "$(hostname)" >"$root/etc/hosts"
  cat >"$root/etc/apt/sources.list" <<EOF
deb ${mirror} ${suite} main
deb ${mirror} ${suite}-updates main
deb ${security_mirror} ${suite}-security main
EOF
  chroot "$root" useradd --create-home --shell /bin/bash "$user"
  printf '%s ALL=(ALL) NOPASSWD: ALL\n' "$user" >"$root/etc/sudoers.d/$user"
  chmod 0440 "$root/etc/sudoers.d/$user"
  # What the check itself looks with: xwininfo, to see the window.
  chroot "$root" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -qq --no-install-recommends \
    x11-utils >/dev/null
}

copy_repository() {
  local into=$root/home/$user/typeloom
  mkdir -p "$into"
  (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - -cf -) | tar -xf - -C "$into"
  chroot "$root" chown -R "$user:$user" "/home/$user/typeloom"
}

# The process id of the program a process of the root started, once the
# window called Typeloom is viewable on the program's display; fails when the
# starter ends first or the wait runs out.
wait_for_window() {
  local starter=$1 program="" display auth
  local deadline=$((SECONDS + window_wait_s))
  while [ $SECONDS -lt $deadline ] && kill -0 "$starter" 2>/dev/null; do
    # Only the root's processes are in sight: it has a process namespace,
    # and /proc, of its own.
    program=$(pgrep -n -x typeloom || true)
    if [ -n "$program" ]; then
      display=$(tr '\0' '\n' <"/proc/$program/environ" | sed -n 's/^DISPLAY=//p')
      auth=$(tr '\0' '\n' <"/proc/$program/environ" | sed -n 's/^XAUTHORITY=//p')
      if [ -n "$display" ] &&
        chroot "$root" env DISPLAY="$display" XAUTHORITY="$auth" \
          xwininfo -name Typeloom 2>/dev/null | grep -q IsViewable; then
        echo "$program"
        return 0
      fi
    fi
    sleep 2
  done
  return 1
}

# Ends the program by its id as a session's end does, and waits for the
# process that started it; true when both ended well.
end_program() {
  local program=$1 starter=$2
  kill -TERM "$program"
  wait "$starter"
}

readme_run_command() {
  local starter program
  as_user "exec scripts/run.sh" &
  starter=$!
  # The steps before the window are the installs and the build.
  if ! program=$(wait_for_window "$starter"); then
    say "no window from scripts/run.sh"
    kill -TERM "$starter" 2>/dev/null || true
    return 1
  fi
  say "window shown by process $program"
  end_program "$program" "$starter"
}

readme_package_command() {
  as_user "scripts/package.sh" | tee "$root/tmp/package.out"
  [ -f "$root/home/$user/typeloom/build/typeloom_3.8.0_amd64.deb" ]
}

install_package() {
  as_user "sudo DEBIAN_FRONTEND=noninteractive apt install -y ./build/typeloom_3.8.0_amd64.deb"
  # shellcheck disable=SC2016 # dpkg-query's own field syntax
  chroot "$root" dpkg-query -W -f='${Status}\n' typeloom | grep -q 'install ok installed'
}

# Starts what the installed desktop entry's Exec line names, as a launcher
# does, on a display of its own.
start_from_desktop_entry() {
  local entry=/usr/share/applications/$app_id.desktop exec server program status=0
  local display_fd=$root/tmp/typeloom-display
  exec=$(sed -n 's/^Exec=//p' "$root$entry" | head -n 1 | sed 's/ %[A-Za-z]//g')
  [ -n "$exec" ] || {
    say "$entry has no Exec line"
    return 1
  }
  as_user "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1280x1024x24 \
    >/tmp/typeloom-display 2>/dev/null" &
  server=$!
  local deadline=$((SECONDS + 60))
  while [ ! -s "$display_fd" ] && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
  [ -s "$display_fd" ] || {
    say "Xvfb did not start"
    return 1
  }
  local display
  display=":$(head -n 1 "$display_fd")"
  say "launching \"$exec\" from $entry on $display"
  as_user "DISPLAY=$display exec $exec" &
  local launched=$!
  if ! program=$(wait_for_window "$launched"); then
    say "no window from the desktop entry"
    status=1
  else
    say "window shown by process $program ($(readlink "/proc/$program/exe"))"
    end_program "$program" "$launched" || status=1
  fi
  kill -TERM "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  return $status
}

inside() {
  step "mount /proc, /sys, /dev/pts, /dev/shm, /tmp" mount_system
  step "set up the root (apt sources, user with sudo)" set_up_root
  step "copy the repository in" copy_repository
  step "README run command (scripts/run.sh)" readme_run_command
  step "README package command (scripts/package.sh)" readme_package_command
  step "apt install ./build/typeloom_3.8.0_amd64.deb" install_package
  step "start from the desktop entry under Xvfb" start_from_desktop_entry
}

# ---- On the host --------------------------------------------------------

if [ "${1:-}" = --inside ]; then
  root=$2 repo=$3 mirror=$4 security_mirror=$5 timings_file=$6
  inside
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  say "run it as root: it debootstraps and enters a root"
  exit 1
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
mirror=${TYPELOOM_MIRROR:-http://deb.debian.org/debian}
security_mirror=${TYPELOOM_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
root=${1:-$(mktemp -d /var/tmp/typeloom-root.XXXXXX)}
timings_file=$(mktemp)

cleanup() {
  rm -f "$timings_file"
  if [ "${TYPELOOM_KEEP_ROOT:-0}" != 1 ]; then
    rm -rf --one-file-system "$root"
  else
    say "root kept in $root"
  fi
}
trap cleanup EXIT

if ! command -v debootstrap >/dev/null; then
  step "install debootstrap on the host" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends debootstrap
fi
step "debootstrap --variant=minbase $suite" \
  debootstrap --variant=minbase --include=sudo "$suite" "$root" "$mirror"
if ! unshare --mount --propagation private --pid --fork --mount-proc \
  "$0" --inside "$root" "$repo" "$mirror" "$security_mirror" "$timings_file"; then
  report
  say "a step in the root failed"
  exit 1
fi
report
