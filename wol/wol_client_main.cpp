/*
 * Hands the command line to PdWolClientMain and exits with its status.
 */
#include "wol/wol_client.h"

int main(int argc, char* argv[]) { return PdWolClientMain(argc, argv); }
