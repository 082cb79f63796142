// The command history: a ring of 64 lines in a text buffer of 1024 bytes.
#include <cstring>

#include "kex/kex.h"

namespace kex {

// Stores the line after the newest one, or at the start of the buffer if it doesn't fit behind it;
// a line is never split. Lines over 1022 characters are not recorded.
void History::add(const std::string& line) {
    const int n = static_cast<int>(line.size());
    if (n <= 0) return;
    if (n + 2 > BUFSIZE) return;
    int s = 0;
    if (newest >= 0) {
        s = start[static_cast<std::size_t>(newest)] + length[static_cast<std::size_t>(newest)];
        if (s + n + 2 > BUFSIZE) s = 0;
    }
    newest = (newest + 1) % SLOTS;
    // A line that the new one overwrites, even in part, is gone.
    for (int k = 0; k < SLOTS; ++k) {
        if (k == newest || length[static_cast<std::size_t>(k)] == 0) continue;
        const int a = start[static_cast<std::size_t>(k)], b = a + length[static_cast<std::size_t>(k)];
        // Two half-open ranges overlap when each starts before the other ends. A length of 0 marks
        // a slot as empty.
        if (a < s + n + 2 && b > s) length[static_cast<std::size_t>(k)] = 0;
    }
    start[static_cast<std::size_t>(newest)] = s;
    // Counts the '\n' and the zero too; lines() takes these 2 off again.
    length[static_cast<std::size_t>(newest)] = n + 2;
    std::memcpy(text.data() + s, line.data(), static_cast<std::size_t>(n));
    text[static_cast<std::size_t>(s + n)] = '\n';
    text[static_cast<std::size_t>(s + n + 1)] = '\0';
}

void History::append(const std::string& word) {
    if (word.empty()) return;
    // A pending text that would reach 1024 characters is recorded first, so a long command can
    // fill several entries.
    if (pending.size() + word.size() >= 1024) record_pending();
    if (!pending.empty()) {
        const char last = pending.back();
        // A blank is added only between two words, not beside a blank or comma: "SAMples", "200",
        // "," gives "SAMples 200,".
        if (last != ' ' && last != '\0' && last != ',' && word[0] != ' ' && word[0] != ',') pending += ' ';
    }
    pending += word;
}

void History::record_pending() {
    if (!pending.empty()) add(pending);
    pending.clear();
}

std::vector<std::string> History::lines() const {
    std::vector<std::string> out;
    if (newest < 0) return out;
    // The slot after the newest is the oldest and is never shown.
    for (int k = 2; k <= SLOTS; ++k) {
        // k runs from 2 to 64, and newest + 64 is the newest slot itself, so it comes last.
        const int slot = (newest + k) % SLOTS;
        const int len = length[static_cast<std::size_t>(slot)];
        if (len == 0) continue;
        out.emplace_back(text.data() + start[static_cast<std::size_t>(slot)], static_cast<std::size_t>(len - 2));
    }
    return out;
}

int history_write(KexState& st, const std::string* file) {
    const std::vector<std::string> lines = st.history.lines();
    // An empty history returns before the file is opened, so an existing file is not emptied.
    if (lines.empty()) return 0;
    std::FILE* f = nullptr;
    if (file) {
        f = std::fopen(os_path(*file).c_str(), "wb");
        if (!f) return -1;
    }
    for (const auto& l : lines) {
        if (f)
            std::fprintf(f, "%s\n", l.c_str());
        else
            print_text(st, l + "\n");
    }
    if (f) std::fclose(f);
    return 0;
}

int do_history(KexState& st, int) {
    std::string name;
    get_word_checked(st, "filename [<return>=screen]:", name, 259, false);
    // The answer "-" changes a setting instead of naming a file.
    if (name == "-") {
        st.history.default_substitute = ask_yes_no(st, "default_substitute", st.history.default_substitute ? 1 : 0) != 0;
        return 0;
    }
    if (name.empty()) {
        history_write(st, nullptr);
        return 0;
    }
    const std::string path = expand_path(st, name);
    if (history_write(st, &path) < 0) raise_error(st, format("Error in saving history to %s", path.c_str()));
    return 0;
}

}  // namespace kex
