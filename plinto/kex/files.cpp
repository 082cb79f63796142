// File names and script texts: name expansion, the search along a path,
// labelled sections and the loading of a file or section into a variable.
#include <cctype>
#include <cstring>
#include <filesystem>

#include "kex/kex.h"

namespace kex {

namespace {

bool is_sep(char c) { return c == '\\' || c == '/'; }

// The error_code form does not throw. On failure "." is returned, which leaves a "./x" path in
// expand_path as it was.
std::string working_folder() {
    std::error_code ec;
    const auto p = std::filesystem::current_path(ec);
    return ec ? std::string(".") : p.string();
}

}  // namespace

std::size_t first_separator(const std::string& text) { return text.find_first_of("\\/"); }

namespace {

// Compares byte by byte. The casts matter because tolower is undefined for a negative char other
// than EOF.
bool same_letters(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

// Rebuilds the path one part at a time, taking the spelling found on disk. With a folder data
// holding run.pro, "Data\RUN.pro" becomes "data/run.pro".
std::string os_path(const std::string& name) {
    namespace fs = std::filesystem;
    std::string p = name;
    for (char& c : p)
        if (c == '\\') c = '/';
    std::error_code ec;
    // A path that exists as written wins over a match that differs in case, and needs no folder
    // listing.
    if (p.empty() || fs::exists(p, ec)) return p;
    std::string done = p[0] == '/' ? "/" : "";
    // Turns false at the first part without a match. The parts after it are then copied as
    // written, so a new file can still be named below an existing folder.
    bool exists = true;
    std::size_t i = 0;
    while (i < p.size()) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        const std::string part = p.substr(i, j - i);
        i = j + 1;
        if (part.empty()) continue;
        std::string chosen = part;
        // Directory iteration does not list "." and "..", so they are copied without a lookup.
        if (exists && part != "." && part != "..") {
            const fs::path base = done.empty() ? fs::path(".") : fs::path(done);
            if (!fs::exists(base / part, ec)) {
                exists = false;
                // With ec, a folder that can't be read ends the loop instead of throwing. If
                // several entries differ only in case, the first one listed is taken, and that
                // order is unspecified.
                for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
                    const std::string entry = it->path().filename().string();
                    if (same_letters(entry, part)) {
                        chosen = entry;
                        exists = true;
                        break;
                    }
                }
            }
        }
        if (!done.empty() && done.back() != '/') done += '/';
        done += chosen;
    }
    // Splitting into parts loses a final slash, so it is put back here.
    if (p.back() == '/' && (done.empty() || done.back() != '/')) done += '/';
    return done;
}

// A last line without a line end still counts as Ok. With limit 3, "abc\r\n" passes because a '\r'
// is not tested against the limit, while "abcd" gives TooLong and leaves the rest of that line
// unread.
LineRead read_whole_line(std::FILE* f, std::string& line, std::size_t limit) {
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        line += static_cast<char>(c);
        if (c == '\n') return LineRead::Ok;
        if (c != '\r' && line.size() > limit) return LineRead::TooLong;
    }
    return line.empty() ? LineRead::End : LineRead::Ok;
}

// Replaces $names first, then a leading "~", then a leading "./". A $name runs up to the next
// separator or the end, so "$A.txt" looks up "A.txt". The result has at most 1023 characters.
std::string expand_path(const KexState& st, const std::string& name) {
    std::string buf = name.substr(0, 1023);
    std::size_t from = 0;
    // A value may itself contain '$', even its own name. Each '$' met uses up one round, found or
    // not, so the loop must end.
    int budget = 256;
    while ((from = buf.find('$', from)) != std::string::npos && budget-- > 0) {
        std::size_t end = buf.find_first_of("\\/", from + 1);
        if (end == std::string::npos) end = buf.size();
        const std::string var = buf.substr(from + 1, end - from - 1);
        bool found = false;
        const std::string value = var.empty() ? std::string() : st.env(var, &found);
        if (!found) {
            ++from;
            continue;
        }
        buf = buf.substr(0, from) + value + buf.substr(end);
        ++from;  // go on inside the inserted value from its second character
        if (buf.size() > 1023) buf.resize(1023);
    }
    if (!buf.empty() && buf[0] == '~') {
        const std::size_t sep = first_separator(buf);
        const std::size_t user_end = sep == std::string::npos ? buf.size() : sep;
        // Only a bare "~" is replaced; "~name/x" stays as it is.
        if (user_end == 1) {
            bool found = false;
            const std::string home = st.env("HOME", &found);
            // The pass over '$' is finished, so a "$HOME" put in here remains literal text.
            buf = (found ? home : std::string("$HOME")) + buf.substr(1);
        }
    }
    if (buf.size() >= 2 && buf[0] == '.' && is_sep(buf[1])) buf = working_folder() + buf.substr(1);
    if (buf.size() > 1023) buf.resize(1023);
    return buf;
}

// Returns true when ext was added. Folder "lib", name "demo" and ext ".pro" give "lib/demo.pro"
// and true; "demo.txt" keeps its ending and gives false. A name that has a separator ignores
// folder.
bool make_path(const KexState& st, const std::string& folder, const std::string& name,
               const std::string& ext, std::string& result) {
    if (first_separator(name) != std::string::npos || folder.empty()) {
        result = name;
    } else {
        std::string f = expand_path(st, folder);
        result = f;
        // An empty folder text gets no slash, which would turn the name into one at the root.
        if (!f.empty() && !is_sep(f.back())) result += '/';
        result += name;
    }
    result = expand_path(st, result);
    // Only the last part is searched for a dot, so "my.dir/demo" still gets its extension.
    const std::size_t last = result.find_last_of("\\/");
    const std::string base = last == std::string::npos ? result : result.substr(last + 1);
    if (base.find('.') == std::string::npos) {
        result += ext;
        return true;
    }
    return false;
}

// Tries the entries of a ';' list in order and returns the first file that opens; the caller must
// close it. After a failure last_tried holds the last path tried, for the caller's message.
std::FILE* open_on_path(const KexState& st, const std::string& name, const std::string& ext,
                        const std::string* search, std::string& last_tried) {
    // Over-long names or paths are refused rather than cut.
    if (name.size() > 271 || (search && search->size() > 271)) {
        last_tried = name;
        return nullptr;
    }
    std::string path;
    if (!search) {
        make_path(st, "", name, ext, path);
        last_tried = path;
        return open_file(path, "r");
    }
    std::string s = *search;
    // An empty entry means the name without a folder. Dropping a leading ';' keeps that from being
    // tried first; in "a;;b" it is tried between a and b.
    if (!s.empty() && s[0] == ';') s.erase(0, 1);
    std::size_t i = 0;
    for (;;) {
        const std::size_t e = s.find(';', i);
        const std::string entry = s.substr(i, e == std::string::npos ? std::string::npos : e - i);
        make_path(st, entry, name, ext, path);
        last_tried = path;
        if (std::FILE* f = open_file(path, "r")) return f;
        if (e == std::string::npos) break;
        i = e + 1;
    }
    return nullptr;
}

namespace {

// Reads one line with its line end (for byte positions); false at the end.
bool raw_line(std::FILE* f, std::string& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        line += static_cast<char>(c);
        if (c == '\n') break;
        if (c == '\r') {
            // "\r\n" is one line end and a lone '\r' is one too. Any other byte goes back to the
            // stream, as it begins the next line.
            const int d = std::fgetc(f);
            if (d == '\n') line += '\n';
            else if (d != EOF) std::ungetc(d, f);
            break;
        }
    }
    return !line.empty();
}

std::string strip_end(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace

// Leaves f open on success but closes it when the label is missing, so a caller must not close it
// after an error.
Status find_label(KexState& st, std::FILE* f, const std::string& label, long& offset, long& length,
                  std::string& label_line) {
    std::string line;
    for (;;) {
        if (!raw_line(f, line)) {
            std::fclose(f);
            printf_out(st, "label not found: %s\n", label.c_str());
            return static_cast<Status>(ERRBIT);
        }
        const std::string l = strip_end(line).substr(0, 1022);
        // Only the beginning is compared: "####init" also finds "####initial" if that comes first.
        if (l.compare(0, label.size(), label) == 0) {
            label_line = l.substr(0, 20);
            break;
        }
    }
    // The section starts after the label line and runs to the next "####" or the end of the file.
    // For "####a\nx\ny\n####b\n" the offset is 6 and the length 4.
    offset = std::ftell(f);
    length = 0;
    while (raw_line(f, line)) {
        if (line.compare(0, 4, "####") == 0) break;
        length = std::ftell(f) - offset;
    }
    return 0;
}

void list_labels(KexState& st, std::FILE* f) {
    end_line(st);
    more_lines(st, -1);
    std::string line;
    while (raw_line(f, line)) {
        if (line.compare(0, 4, "####") == 0) {
            more_lines(st, 1);
            print_text(st, strip_end(line) + "\n");
        }
    }
}

std::string convert_carriage_returns(std::string text) {
    const std::size_t lf = text.find('\n');
    const std::size_t cr = text.find('\r');
    // Only the first '\n' and the first '\r' are looked at; if they are neighbours, the whole text
    // is taken to use pairs. Each '\r' is replaced, not removed, so the text keeps its length.
    const bool pairs = lf != std::string::npos && cr != std::string::npos && (lf + 1 == cr || cr + 1 == lf);
    for (char& c : text)
        if (c == '\r') c = pairs ? static_cast<char>(127) : '\n';
    return text;
}

// Finds the file, measures the text, chooses a name, then installs a c variable and fills it. A
// listing without a load returns 0 with a null result, so callers can't take 0 as proof of a
// variable.
Status filetovar(KexState& st, const LoadRequest& req, VarPtr& result) {
    result.reset();
    // Under rule -1 an existing c variable is returned as it is, without opening the file.
    if (!req.varname.empty() && req.rule == -1) {
        const VarPtr v = find_variable(st, req.varname);
        if (v) {
            if (v->type == 'c') {
                result = v;
                return 0;
            }
            printf_out(st, "variable %8s not of type 'c'\n", req.varname.c_str());
            return st_err(B_CONFLICT);
        }
    }
    std::string last_tried;
    std::FILE* f = req.file.empty() ? nullptr : open_on_path(st, req.file, req.ext, req.search, last_tried);
    if (!f) {
        if (!req.file.empty())
            printf_out(st, "file %s not found\n", last_tried.c_str());
        else
            print_text(st, "no file name given\n");
        return st_err(B_FILE);
    }
    if (req.list) list_labels(st, f);
    if (!req.load) {
        end_line(st);
        std::fclose(f);
        return 0;
    }
    // A listing has read the file to its end, and the label search must start at the top.
    std::rewind(f);
    std::string name;
    long offset = 0, length = 0;
    if (!req.section.empty()) {
        std::string label_line;
        const Status s = find_label(st, f, "####" + req.section, offset, length, label_line);
        // find_label has already closed f here.
        if (s < 0) return s;
        // The matched line begins with "####", so it has at least the four characters dropped
        // here.
        name = label_line.substr(4);
    } else {
        // "lib/demo.pro" gives the name demo.
        name = req.file;
        const std::size_t slash = name.find_last_of("\\/");
        if (slash != std::string::npos) name = name.substr(slash + 1);
        const std::size_t dot = name.find_last_of('.');
        if (dot != std::string::npos) name.resize(dot);
        char block[1024];
        std::size_t n;
        while ((n = std::fread(block, 1, sizeof block, f)) > 0) length += static_cast<long>(n);
    }
    const std::size_t blank = name.find(' ');
    if (blank != std::string::npos) name.resize(blank);
    if (name.size() > 8) name.resize(8);
    if (!req.varname.empty()) name = req.varname;
    // Tested before delete_var, so an empty file or section does not cost the user the variable
    // loaded earlier.
    if (length == 0) {
        print_text(st, "empty file\n");
        std::fclose(f);
        return static_cast<Status>(ERRBIT);
    }
    if (req.rule == 1) delete_var(st, name, st.level);
    else if (req.rule == 2 || req.rule == -1) delete_var(st, name, 1);
    // The extra byte holds the final zero at which VarRecord::text stops.
    const Installed r = install_var(st, name, 'c', nullptr, static_cast<std::uint64_t>(length) + 1);
    if (r.status < 0 || !r.var) {
        // raise_error does not return, so the file has to be closed first.
        std::fclose(f);
        raise_error(st, format("filetovar: failure installing %s", name.c_str()));
    }
    const VarPtr v = r.var;
    // Measuring the length moved the read position; offset is 0 for a whole file.
    std::fseek(f, offset, SEEK_SET);
    std::string data(static_cast<std::size_t>(length), '\0');
    const std::size_t got = std::fread(data.data(), 1, data.size(), f);
    Status status = 0;
    // Clearing first leaves an empty text if the read falls short. The variable is then still
    // handed back, together with a negative status.
    std::fill(v->values.begin(), v->values.end(), 0);
    if (got < data.size()) {
        printf_out(st, "error: %ld characters expected, %ld read\n", length, static_cast<long>(got));
        status = st_err(B_OUT_OF_RANGE);
    } else {
        data = convert_carriage_returns(data);
        std::memcpy(v->values.data(), data.data(), std::min(data.size(), v->size() - 1));
    }
    if (std::fclose(f) != 0) {
        std::fprintf(st.out, "error closing file %s", req.file.c_str());
    }
    result = v;
    return status;
}

}  // namespace kex
