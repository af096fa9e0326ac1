#pragma once
// The messages between the print-dialog extension and the settings application it starts. The
// extension vends its panel under a name made for one start and passes the name in the
// application's environment; the application connects back, answers the client message and asks
// the server messages. Both sides use these names; each message is an RPC method named by its
// selector.

#include <cstddef>

// The environment variables that name the starter's service: the print dialog's extension, and
// a plug-in host.
inline constexpr char kPdePdeConnectionVariable[] = "TAVROPDECONNECTION";
inline constexpr char kPdeVaskConnectionVariable[] = "TAVROVASKCONNECTION";

// The prefix of the service name; the process id and the processor ticks follow it.
inline constexpr char kPdeServiceNamePrefix[] = "TAVROPDE";

// com_tavro_qrzv_lyn4080_96_server_protocol: what the extension answers.
namespace PdeServerProtocol {
inline constexpr char isAppActive[] = "isAppActive";              // -> bool
inline constexpr char getPdeWindowLevel[] = "getPdeWindowLevel";  // -> integer
inline constexpr char isSandboxed[] = "isSandboxed";              // -> bool
inline constexpr char showLoadSaveDialog[] =
    "showLoadSaveDialog:mode:";                               // [text, bool] -> text|nil
inline constexpr char getPlatformData[] = "getPlatformData";  // -> bytes (141)
inline constexpr char setCoreData[] = "setCoreData:";         // bytes -> nil
inline constexpr char getCoreData[] = "getCoreData";          // -> bytes (27,116)
inline constexpr char getUserName[] = "getUserName";          // -> text
inline constexpr char getPrinterId[] = "getPrinterId";        // -> text
inline constexpr char setDelegate[] = "setDelegate:";         // nil -> nil
// Answered by a plug-in host only: the end of a display, [bytes|nil, bool cancel].
inline constexpr char uiFinished[] = "uiFinished:cancel:";
}  // namespace PdeServerProtocol

// com_tavro_qrzv_lyn4080_96_client_protocol: what the application answers.
namespace PdeClientProtocol {
inline constexpr char raiseUI[] = "raiseUI:";  // integer window level, one-way
}  // namespace PdeClientProtocol

// The window levels the two sides exchange (the print dialog's scale).
inline constexpr long kPdeBaseWindowLevel = -2147483647L - 1;
inline constexpr long kPdeNormalWindowLevel = 0;
inline constexpr long kPdeMaximumWindowLevel = 2147483631L;

// Texts from the peer longer than this are refused: a path, a user name or a queue id.
inline constexpr std::size_t kPdeMaxPeerText = 4096;
// No message between the two is larger than a record with its framing.
inline constexpr std::size_t kPdeMaxFrameSize = 64 * 1024;
