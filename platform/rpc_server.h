#pragma once
// A blocking loop that serves every peer of a registered service.

#include "platform/rpc_connection.h"
#include "platform/rpc_listener.h"

// Accepts peers and answers their requests with the methods, one request at a
// time, for as long as the listener works. Returns only when it fails.
void TvRpcServe(TvRpcListener& listener, const TvRpcMethods& methods);
