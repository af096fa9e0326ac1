#pragma once
// For tests: a starter (the print dialog's extension or a plug-in host) served on a thread of
// the test under a service name, in a runtime folder of its own. Going, it drops the
// application's connection first.

#include <unistd.h>

#include <memory>
#include <thread>

#include "app/pde_endpoint.h"
#include "platform/rpc_listener.h"
#include "platform/rpc_runtime_dir.h"
#include "platform/rpc_server.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

class PdTestStarter {
public:
    PdTestStarter(char const* name, TvRpcMethods methods) : m_methods(std::move(methods)) {
        m_listener = TvRpcListener::Register(name);
        if (!m_listener || pipe(m_stop) != 0) return;
        m_limits.stopFd = m_stop[0];
        m_thread = std::thread([this] { TvRpcServe(*m_listener, m_methods, m_limits); });
    }
    ~PdTestStarter() {
        PdUiRelease();
        if (m_thread.joinable()) {
            [[maybe_unused]] auto const written = write(m_stop[1], "x", 1);
            m_thread.join();
        }
        close(m_stop[0]);
        close(m_stop[1]);
    }
    PdTestStarter(PdTestStarter const&) = delete;
    PdTestStarter& operator=(PdTestStarter const&) = delete;

private:
    TvTestTempDir m_runtime;
    TvTestScopedEnv m_runtimeDir{kTvRpcRuntimeDirVariable, m_runtime.Path()};
    TvRpcMethods m_methods;
    std::unique_ptr<TvRpcListener> m_listener;
    int m_stop[2] = {-1, -1};
    TvRpcServeLimits m_limits;
    std::thread m_thread;
};
