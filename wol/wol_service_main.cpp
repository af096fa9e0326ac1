#include "wol/wol_service.h"

int main() { return PdWolServiceMain(TvWakeOnLanTargets()); }
