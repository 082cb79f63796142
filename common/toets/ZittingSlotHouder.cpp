// For the tests: a program that holds a session as the main program does, until its input
// closes. Prints "vast" once the session is held.
//   ZittingSlotHouder <session folder>   (built as Talmoro and as Seatora)

#include "ZittingSlot.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    tlm::ZittingSlot slot;
    if (slot.Houd(QString::fromLocal8Bit(argv[1])) != tlm::ZittingSlot::Uitkomst::Gehouden) return 1;
    std::puts("vast");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}
