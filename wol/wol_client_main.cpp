#include "wol/wol_client.h"

int main() { return PdWolClientMain(); }
