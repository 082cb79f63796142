// plintoconsole: the seating optimiser's console.
#include "kex/kex.h"

int main(int argc, char** argv) {
    kex::KexState state;
    kex::install_interrupt_handler();
    return kex::kex_main(argc, argv, state);
}
