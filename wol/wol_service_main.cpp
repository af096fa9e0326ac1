#include "wol/xpc_main.h"

int main() { return PdWolServiceMain(TvWakeOnLanTargets()); }
