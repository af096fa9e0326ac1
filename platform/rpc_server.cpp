#include "platform/rpc_server.h"

#include <poll.h>

#include <cerrno>
#include <memory>
#include <vector>

void TvRpcServe(TvRpcListener& listener, const TvRpcMethods& methods) {
    std::vector<std::unique_ptr<TvRpcConnection>> peers;
    for (;;) {
        std::vector<pollfd> fds{{listener.Fd(), POLLIN, 0}};
        for (const auto& peer : peers) fds.push_back({peer->Fd(), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents & (POLLERR | POLLNVAL)) return;
        for (std::size_t k = 1; k < fds.size(); ++k) {
            if (fds[k].revents) peers[k - 1]->DispatchReady();
        }
        std::erase_if(peers, [](const auto& peer) { return !peer->IsAlive(); });
        if (fds[0].revents & POLLIN) {
            while (std::unique_ptr<TvRpcConnection> peer = listener.Accept()) {
                peer->SetMethods(methods);
                peers.push_back(std::move(peer));
            }
        }
    }
}
