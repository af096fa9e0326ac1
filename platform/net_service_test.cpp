#include "platform/net_service.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "util/process_test_support.h"
#include "util/testing/temp_dir.h"

namespace {

// Set in the test's second run, which the daemon's bus serves.
constexpr char kDnsSdDaemonVariable[] = "TV_DNSSD_TEST_DAEMON";

// The bus's rules after its address: every process of the test may connect, since the daemon in
// a user namespace cannot prove the uid it has outside.
constexpr char kDnsSdBusRules[] = R"(  <auth>ANONYMOUS</auth>
  <allow_anonymous/>
  <policy context="default">
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
)";

constexpr char kDnsSdDaemonConfig[] = R"([server]
host-name=corvalith-test
use-ipv4=yes
use-ipv6=no
allow-interfaces=dnssd0
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
)";

constexpr char kDnsSdService[] = R"(<?xml version="1.0" standalone='no'?>
<!DOCTYPE service-group SYSTEM "avahi-service.dtd">
<service-group>
  <name>Office</name>
  <service>
    <type>_pdl-datastream._tcp</type>
    <port>9100</port>
    <txt-record>macaddress=00:1B:2C:A0:FF:07</txt-record>
    <txt-record>duplex</txt-record>
  </service>
</service-group>
)";

// run.sh <folder> <command...>: a bus and an avahi-daemon of the test's own, then the command on
// that bus. The daemon runs in a network namespace of its own that holds only its loopback and a
// veth pair in the documentation range, so that nothing it announces leaves the namespace, and in
// a mount namespace where its runtime and service folders are the test's; the test's folder, which
// may lie under /run, is bound back at its path from the shell's working folder over the empty
// /run. For a user, the namespace's only uid is the daemon's account, which its runtime folder must
// belong to. Exits 77 when no such namespace can be made.
constexpr char kDnsSdScript[] = R"sh(set -eu
dir=$1
shift
PATH=$PATH:/usr/sbin:/sbin
as=
[ "$(id -u)" = 0 ] ||
    as="--user --map-user=$(id -u avahi) --map-group=$(id -g avahi) --keep-caps"
if ! why=$(unshare $as --net --mount true 2>&1); then
    echo "no namespace for the daemon here: $why"
    exit 77
fi
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/bus"
dbus-daemon --config-file="$dir/bus.conf" --nofork 2>"$dir/bus.log" &
bus=$!
daemon=
trap 'kill $daemon $bus 2>/dev/null; wait' EXIT
for _ in $(seq 100); do [ -S "$dir/bus" ] && break; sleep 0.1; done
unshare $as --net --mount sh -c 'ip link set lo up &&
    ip link add dnssd0 type veth peer name dnssd1 && ip addr add 192.0.2.1/24 dev dnssd0 &&
    ip link set dnssd0 up && ip link set dnssd1 up &&
    cd "$1" && mount -t tmpfs tmpfs /run &&
    mkdir -p "$1" && mount --no-canonicalize --bind . "$1" &&
    mount --bind "$1/services" /etc/avahi/services &&
    exec avahi-daemon -f "$1/avahi.conf" --no-drop-root --no-chroot --no-rlimits --no-proc-title' \
    sh "$dir" 2>"$dir/daemon.log" &
daemon=$!
TV_DNSSD_TEST_DAEMON=1 "$@"
)sh";

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs again in a fresh process, whose D-Bus library has not yet picked a system bus.
TEST(DnsSdResolution, ResolvesAServiceTheDaemonKnows) {
    if (std::getenv(kDnsSdDaemonVariable) != nullptr) {
        // The daemon takes a few seconds to start and announce the service.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::optional<TvNetServiceResolution> found;
        while (!found && std::chrono::steady_clock::now() < deadline) {
            found = TvResolveNetService("Office", "_pdl-datastream._tcp", "local.",
                                        std::chrono::seconds(5));
            if (!found) usleep(100000);
        }
        ASSERT_TRUE(found);
        ASSERT_EQ(found->addresses.size(), 1u);
        ASSERT_EQ(found->addresses[0].ss_family, AF_INET);
        const auto& address = reinterpret_cast<const sockaddr_in&>(found->addresses[0]);
        char text[INET_ADDRSTRLEN] = {};
        EXPECT_STREQ(inet_ntop(AF_INET, &address.sin_addr, text, sizeof text), "192.0.2.1");
        EXPECT_EQ(ntohs(address.sin_port), 9100);
        const std::map<std::string, std::string> txt = {{"macaddress", "00:1B:2C:A0:FF:07"},
                                                        {"duplex", ""}};
        EXPECT_EQ(found->txt, txt);
        return;
    }
    ASSERT_EQ(std::system("PATH=$PATH:/usr/sbin command -v avahi-daemon dbus-daemon >/dev/null"), 0)
        << "avahi-daemon and dbus-daemon are not installed (scripts/install-deps)";
    const TvTestTempDir dir;
    const std::string folder = dir.Path();
    std::filesystem::create_directory(folder + "/services");
    WriteFile(folder + "/bus.conf",
              "<busconfig>\n  <listen>unix:path=" + folder + "/bus</listen>\n" + kDnsSdBusRules);
    WriteFile(folder + "/avahi.conf", kDnsSdDaemonConfig);
    WriteFile(folder + "/services/office.service", kDnsSdService);
    WriteFile(folder + "/run.sh", kDnsSdScript);
    std::string output;
    const int status = TvTestRunCaseAgain("sh '" + folder + "/run.sh' '" + folder + "'",
                                          "DnsSdResolution.ResolvesAServiceTheDaemonKnows", output);
    ASSERT_GE(status, 0) << output;
    if (status == 77) GTEST_SKIP() << output;
    EXPECT_EQ(status, 0) << output << ReadFile(folder + "/daemon.log");
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

}  // namespace
