// For the tests: a program that holds a session as the main program does, until its input
// closes. Prints "vast" once the session is held. Each line "kijk" on its input is answered
// with "vast" while the session is held here still, else with "kwijt" and the computer that
// took it over (as BijVerlies tells it); its computer is TLM_COMPUTERNAAM's when that is set.
//   ZittingSlotHouder <session folder>   (built as Talmoro and as Seatora)

#include "ZittingSlot.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    tlm::ZittingSlot slot;
    QString kwijt;
    slot.BijVerlies([&kwijt](const tlm::ZittingHouder& h) { kwijt = h.computer; });
    if (slot.Houd(QString::fromLocal8Bit(argv[1])) != tlm::ZittingSlot::Uitkomst::Gehouden) return 1;
    std::puts("vast");
    std::fflush(stdout);
    char regel[256];
    while (std::fgets(regel, sizeof regel, stdin)) {
        if (std::strncmp(regel, "kijk", 4) != 0) continue;
        if (slot.Controleer()) std::puts("vast");
        else std::printf("kwijt %s\n", kwijt.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    return 0;
}
