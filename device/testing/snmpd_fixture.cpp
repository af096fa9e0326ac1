#include "device/testing/snmpd_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr char const* kProgram = "/usr/sbin/snmpd";
constexpr auto kStartLimit = std::chrono::seconds(10);
constexpr char const* kReady = "NET-SNMP version";

// A UDP port free on 127.0.0.1 (and on ::1 when `ipv6`); 0 when none was found.
unsigned short FreePort(bool ipv6) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        int const v4 = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a4{};
        a4.sin_family = AF_INET;
        a4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a4;
        if (v4 < 0 || bind(v4, reinterpret_cast<sockaddr*>(&a4), sizeof a4) != 0 ||
            getsockname(v4, reinterpret_cast<sockaddr*>(&a4), &length) != 0) {
            if (v4 >= 0) close(v4);
            return 0;
        }
        unsigned short const port = ntohs(a4.sin_port);
        bool free = true;
        if (ipv6) {
            int const v6 = socket(AF_INET6, SOCK_DGRAM, 0);
            sockaddr_in6 a6{};
            a6.sin6_family = AF_INET6;
            a6.sin6_addr = in6addr_loopback;
            a6.sin6_port = htons(port);
            free = v6 >= 0 && bind(v6, reinterpret_cast<sockaddr*>(&a6), sizeof a6) == 0;
            if (v6 >= 0) close(v6);
        }
        close(v4);
        if (free) return port;
    }
    return 0;
}

std::string Quoted(std::string const& text) { return "\"" + text + "\""; }

std::string ConfigText(SnmpdConfig const& config) {
    std::ostringstream out;
    if (!config.community.empty()) {
        out << "rocommunity " << config.community << " 127.0.0.1\n";
        out << "rocommunity6 " << config.community << " ::1\n";
    }
    for (SnmpdUser const& user : config.users) {
        out << "createUser " << user.name;
        if (!user.authPassword.empty()) out << " MD5 " << Quoted(user.authPassword);
        if (!user.privPassword.empty()) out << " DES " << Quoted(user.privPassword);
        out << "\n";
        char const* level =
            user.privPassword.empty() ? (user.authPassword.empty() ? "noauth" : "auth") : "priv";
        out << "rouser " << user.name << " " << level << "\n";
    }
    for (SnmpdObject const& object : config.objects) {
        out << "override " << object.oid << " " << object.type << " " << object.value << "\n";
    }
    return out.str();
}

std::string ReadFile(std::string const& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

SnmpdObject SnmpdInteger(std::string oid, long long value) {
    return {std::move(oid), "integer", std::to_string(value)};
}

SnmpdObject SnmpdOctets(std::string oid, std::vector<unsigned char> const& bytes) {
    if (bytes.empty()) return {std::move(oid), "octet_str", "\"\""};
    std::string hex = "0x";
    char digits[3];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        hex += digits;
    }
    return {std::move(oid), "octet_str", hex};
}

SnmpdObject SnmpdText(std::string oid, std::string const& text) {
    return SnmpdOctets(std::move(oid), std::vector<unsigned char>(text.begin(), text.end()));
}

std::string SnmpdProgram() { return access(kProgram, X_OK) == 0 ? kProgram : ""; }

std::unique_ptr<SnmpdFixture> SnmpdFixture::Start(SnmpdConfig const& config, std::string* why) {
    if (SnmpdProgram().empty()) {
        *why = "snmpd is not installed (Debian package snmpd)";
        return nullptr;
    }
    std::unique_ptr<SnmpdFixture> fixture(new SnmpdFixture());
    if (fixture->m_folder.Path().empty()) {
        *why = "no temporary folder for snmpd";
        return nullptr;
    }
    // Without an IPv6 loopback snmpd cannot bind ::1: then it serves IPv4 alone.
    if (fixture->Launch(config, true, why) || fixture->Launch(config, false, why)) return fixture;
    return nullptr;
}

bool SnmpdFixture::Launch(SnmpdConfig const& config, bool ipv6, std::string* why) {
    Stop();
    m_ipv6 = ipv6;
    m_port = FreePort(ipv6);
    if (m_port == 0) {
        *why = "no free loopback UDP port for snmpd";
        return false;
    }
    std::string const conf = Folder() + "/snmpd.conf";
    std::string const log = Folder() + "/snmpd.log";
    std::filesystem::remove(log);
    std::filesystem::create_directories(Folder() + "/mibs");
    std::ofstream(conf) << ConfigText(config);

    std::string const port = std::to_string(m_port);
    std::vector<std::string> arguments = {
        kProgram, "-f", "-C", "-c", conf, "--persistentDir=" + Folder() + "/state", "-Lf", log,
        // Modules that would read the host's tables or need other services.
        "-I", "-smux,mteTrigger,mteTriggerConf,ifTable,ifXTable,interfaces",
        "udp:127.0.0.1:" + port};
    if (ipv6) arguments.push_back("udp6:[::1]:" + port);
    std::vector<std::string> environment = {"PATH=/usr/sbin:/usr/bin:/bin",
                                            "HOME=" + Folder(),
                                            "SNMPCONFPATH=" + Folder(),
                                            "SNMP_PERSISTENT_DIR=" + Folder() + "/state",
                                            "MIBS=",
                                            "MIBDIRS=" + Folder() + "/mibs"};

    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    m_pid = fork();
    if (m_pid == 0) {
        if (chdir(Folder().c_str()) != 0) _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (m_pid < 0) {
        *why = "cannot start snmpd";
        return false;
    }
    auto const deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadFile(log).find(kReady) != std::string::npos) return true;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            *why = "snmpd stopped at start: " + ReadFile(log);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    *why = "snmpd did not get ready: " + ReadFile(log);
    Stop();
    return false;
}

std::size_t SnmpdFixture::RequestCount() const {
    std::string const log = ReadFile(Folder() + "/snmpd.log");
    std::size_t count = 0;
    for (std::size_t at = log.find("Connection from"); at != std::string::npos;
         at = log.find("Connection from", at + 1)) {
        ++count;
    }
    return count;
}

void SnmpdFixture::Stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 250; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

SnmpdFixture::~SnmpdFixture() { Stop(); }
