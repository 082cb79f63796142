#pragma once
// The files a benchmark sets up: one that cannot be written ends the run, as its figures
// would then measure the reading of what is not there.
//
//     benchopzet::Moet(tlm::SchrijfRegelsAtomair(pad, regels));

#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace benchopzet {

inline void Moet(bool gelukt, std::source_location waar = std::source_location::current()) {
    if (gelukt) return;
    std::fprintf(stderr, "%s:%u: a file of the benchmark could not be written or read\n", waar.file_name(),
                 static_cast<unsigned>(waar.line()));
    std::exit(1);
}

}  // namespace benchopzet
