#pragma once
// For tests: a private cupsd in a temporary folder, listening only on a Unix
// socket, with libcups of this process pointed at it.

#include <cups/cups.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "util/testing/temp_dir.h"

extern char** environ;

class CupsTestServer {
public:
    struct Options {
        // Also listen on a free TCP port of 127.0.0.1 (Port()).
        bool loopbackPort = false;
        // Point libcups of this process at the server.
        bool becomeDefault = true;
    };

    // Starts cupsd; on failure Error() says why and the server is not running.
    CupsTestServer() : CupsTestServer(Options{}) {}
    explicit CupsTestServer(Options options) : m_default(options.becomeDefault) {
        namespace fs = std::filesystem;
        if (access(kCupsd, X_OK) != 0) {
            m_error = std::string(kCupsd) + " is not installed";
            return;
        }
        if (m_folder.Path().empty()) {
            m_error = "no temporary folder";
            return;
        }
        m_root = m_folder.Path();
        for (const char* sub : {"cache", "spool", "log", "state"})
            fs::create_directory(m_root / sub);
        // cupsd makes its socket open to all (0777) and its ServerRoot 0755: the socket lies in
        // a folder of this user's alone, so that no other user can reach the server.
        std::error_code failed;
        fs::create_directory(m_root / "run", failed);
        if (!failed) fs::permissions(m_root / "run", fs::perms::owner_all, failed);
        if (failed) {
            m_error = "cannot make the socket's folder: " + failed.message();
            return;
        }
        m_socket = (m_root / "run/cups.sock").string();

        if (options.loopbackPort && (m_port = FreeLoopbackPort()) == 0) {
            m_error = "no free loopback port";
            return;
        }
        std::ofstream(m_root / "cupsd.conf")
            << "Listen " << m_socket << "\n"
            << (m_port ? "Listen 127.0.0.1:" + std::to_string(m_port) + "\n" : std::string())
            << "LogLevel warn\nWebInterface No\nBrowsing No\n"
               "<Location />\nOrder allow,deny\nAllow all\n"
               "</Location>\n"
            << DriverPolicy();
        std::ofstream files(m_root / "cups-files.conf");
        files << "ServerRoot " << m_root.string() << "\nCacheDir " << (m_root / "cache").string()
              << "\nStateDir " << (m_root / "state").string() << "\nRequestRoot "
              << (m_root / "spool").string() << "\nTempDir " << (m_root / "spool").string()
              << "\nErrorLog " << (m_root / "log/error_log").string() << "\nAccessLog "
              << (m_root / "log/access_log").string() << "\nPageLog "
              << (m_root / "log/page_log").string() << "\nPrintcap "
              << (m_root / "state/printcap").string() << "\nServerKeychain "
              << (m_root / "ssl").string() << "\nFileDevice Yes\n";
        // cupsd refuses to run its helpers as root. Another runner administers her own server
        // (lpadmin), in the lpadmin group or not.
        if (geteuid() == 0) {
            if (getpwnam("lp")) files << "User lp\nGroup lp\n";
        } else {
            if (!CopyCupsPrograms(m_root / "bin")) {
                m_error = "cannot copy the CUPS programs into " + (m_root / "bin").string();
                return;
            }
            files << "ServerBin " << (m_root / "bin").string() << "\n";
            if (const group* own = getgrgid(getegid()))
                files << "SystemGroup " << own->gr_name << "\n";
        }
        files.close();

        const std::string conf = (m_root / "cupsd.conf").string();
        const std::string filesConf = (m_root / "cups-files.conf").string();
        if (!Spawn({kCupsd, "-f", "-c", conf.c_str(), "-s", filesConf.c_str()}, &m_pid)) {
            m_error = "cupsd could not be started";
            return;
        }
        if (!WaitForSocket()) {
            m_error = "cupsd did not come up (see " + (m_root / "log/error_log").string() + ")";
            return;
        }
        if (!m_default) return;
        if (const char* before = std::getenv("CUPS_SERVER")) m_serverBefore = before;
        m_pointed = true;
        setenv("CUPS_SERVER", m_socket.c_str(), 1);
        cupsSetServer(m_socket.c_str());
    }

    // The operation policy the driver's queues get ("corvalith"), from the source tree.
    static std::string DriverPolicy() {
        const char* source = std::getenv("CORVALITH_SOURCE_DIR");
        if (!source) return {};
        std::ifstream in(std::filesystem::path(source) / "ppd/corvalith-policy.conf");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    ~CupsTestServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        // The server the process had before (a test process's is none: scripts/test-home).
        if (m_pointed) {
            if (!m_serverBefore) {
                unsetenv("CUPS_SERVER");
            } else {
                setenv("CUPS_SERVER", m_serverBefore->c_str(), 1);
            }
            cupsSetServer(nullptr);
        }
    }

    CupsTestServer(const CupsTestServer&) = delete;
    CupsTestServer& operator=(const CupsTestServer&) = delete;

    const std::string& Error() const { return m_error; }
    // The loopback TCP port; 0 without one.
    int Port() const { return m_port; }

    // Adds an enabled queue printing to the device (/dev/null by default) with the PPD text (a
    // minimal one by default).
    [[nodiscard]] bool AddQueue(const std::string& name, const std::string& description,
                                const std::string& ppdText = kPpd,
                                const std::string& deviceUri = "file:///dev/null") {
        const std::string ppd = (m_root / (name + ".ppd")).string();
        std::ofstream(ppd) << ppdText;
        return Lpadmin({"-p", name.c_str(), "-E", "-v", deviceUri.c_str(), "-P", ppd.c_str(), "-D",
                        description.c_str()});
    }

    // Adds an enabled queue printing to /dev/null with the PPD file, without a description.
    [[nodiscard]] bool AddQueueWithPpdFile(const std::string& name, const std::string& ppd) {
        return Lpadmin({"-p", name.c_str(), "-E", "-v", "file:///dev/null", "-P", ppd.c_str()});
    }

    // The copy of a queue's PPD that cupsd keeps and hands out.
    std::filesystem::path QueuePpdPath(const std::string& name) const {
        return m_root / "ppd" / (name + ".ppd");
    }

    // A minimal PPD of another maker.
    static constexpr const char* kPpd =
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
        "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
        "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"Test Printer\"\n"
        "*ShortNickName: \"Test Printer\"\n*NickName: \"Test Printer\"\n"
        "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n"
        "*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
        "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
        "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
        "*DefaultPageSize: A4\n*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
        "*CloseUI: *PageSize\n*DefaultPageRegion: A4\n*DefaultImageableArea: A4\n"
        "*ImageableArea A4/A4: \"0 0 595 842\"\n*DefaultPaperDimension: A4\n"
        "*PaperDimension A4/A4: \"595 842\"\n";

private:
    static constexpr const char* kCupsd = "/usr/sbin/cupsd";

    // lpadmin on the server with the arguments; whether it succeeded. Named by its path: the
    // PATH of a user other than root leaves /usr/sbin out on Debian.
    [[nodiscard]] bool Lpadmin(std::vector<const char*> const& arguments) {
        std::vector<const char*> argv{"/usr/sbin/lpadmin", "-h", m_socket.c_str()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        pid_t pid = 0;
        int status = 0;
        return Spawn(argv, &pid) && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    // Run by a user other than root, cupsd runs only programs of its ServerBin she may run: a
    // copy, hers, of those of CUPS she may read (the usb backend others may read but not run).
    [[nodiscard]] static bool CopyCupsPrograms(const std::filesystem::path& to) {
        namespace fs = std::filesystem;
        std::error_code failed;
        for (const char* sub : {"filter", "backend", "daemon"}) {
            fs::create_directories(to / sub, failed);
            fs::directory_iterator programs(fs::path("/usr/lib/cups") / sub, failed);
            if (failed) return false;
            for (const fs::directory_entry& entry : programs) {
                std::error_code unreadable;
                const fs::path source = fs::canonical(entry.path(), unreadable);
                if (unreadable || !fs::is_regular_file(source, unreadable) ||
                    access(source.c_str(), R_OK) != 0)
                    continue;
                const fs::path copy = to / sub / entry.path().filename();
                fs::copy_file(source, copy, failed);
                if (!failed) fs::permissions(copy, fs::status(source).permissions(), failed);
                if (failed) return false;
            }
        }
        return true;
    }

    // Runs a program with its messages sent to the log folder.
    [[nodiscard]] bool Spawn(std::vector<const char*> argv, pid_t* pid) {
        argv.push_back(nullptr);
        const std::string log = (m_root / "log/programs").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const bool started = posix_spawn(pid, argv[0], &actions, nullptr,
                                         const_cast<char**>(argv.data()), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started;
    }

    static int FreeLoopbackPort() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        int port = 0;
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        close(fd);
        return port;
    }

    [[nodiscard]] bool WaitForSocket() {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_socket.c_str(), sizeof address.sun_path - 1);
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return false;
            }
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            const bool up =
                connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            close(fd);
            if (up) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    TvTestTempDir m_folder{"cupsd-test"};
    std::filesystem::path m_root;
    std::string m_socket;
    std::string m_error;
    pid_t m_pid = -1;
    bool m_default = true;
    bool m_pointed = false;
    std::optional<std::string> m_serverBefore;
    int m_port = 0;
};
