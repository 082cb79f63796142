// Writes the round clock's tone: half a second of 1000 Hz, 16-bit mono PCM at 22050 samples
// a second, with 10 ms to rise and fall so that it does not click. The build puts it beside
// the programs as "1000herz.wav".
//
//     maaktoon <file>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void Woord16(std::vector<unsigned char>& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void Woord32(std::vector<unsigned char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void Tekst(std::vector<unsigned char>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maaktoon <bestand>\n");
        return 2;
    }
    constexpr std::uint32_t kRate = 22050;
    constexpr double kToon = 1000.0;
    constexpr std::uint32_t kSamples = kRate / 2;
    constexpr std::uint32_t kFlank = kRate / 100;
    constexpr double kPi = 3.14159265358979323846;
    std::vector<unsigned char> b;
    Tekst(b, "RIFF");
    Woord32(b, 36 + kSamples * 2);
    Tekst(b, "WAVE");
    Tekst(b, "fmt ");
    Woord32(b, 16);
    Woord16(b, 1);          // PCM
    Woord16(b, 1);          // mono
    Woord32(b, kRate);
    Woord32(b, kRate * 2);  // bytes a second
    Woord16(b, 2);          // bytes a sample
    Woord16(b, 16);         // bits a sample
    Tekst(b, "data");
    Woord32(b, kSamples * 2);
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        const std::uint32_t rand = i < kFlank ? i : (kSamples - 1 - i < kFlank ? kSamples - 1 - i : kFlank);
        const double sterkte = 0.5 * static_cast<double>(rand) / kFlank;
        const double v = sterkte * std::sin(2 * kPi * kToon * i / kRate);
        Woord16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const bool goed = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    return std::fclose(f) == 0 && goed ? 0 : 1;
}
