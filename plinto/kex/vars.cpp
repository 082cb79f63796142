// The variable store: typed variables with levels, and the commands that
// declare, keep, list and wipe them.
#include <cctype>
#include <cmath>
#include <cstring>

#include "kex/kex.h"

namespace kex {

// Stores the console's typed variables as shared records in st.vars and runs the commands that
// declare, keep, wipe and list them. Each record owns raw bytes, which get and set interpret by
// its type letter. A declaration goes from do_declare through declare_var, which parses and
// evaluates it, to install_var, which reuses a record or appends one at the back; keep_var may
// then lower its level. Lookups walk from the back, so the newest match wins. Index order matters
// too: st.keep_marker shields the records up to that index from delete_var. The limit below is in
// bytes and is tested before memory is reserved.
constexpr std::uint64_t MAX_VAR_SIZE = 268435456u;

std::size_t VarRecord::element_size() const {
    switch (type) {
        case 'd': return 8;
        case 'f':
        case 'i': return 4;
        default: return 1;
    }
}

// Stops at the first zero byte; an array without one is returned whole.
std::string VarRecord::text() const {
    std::string s;
    for (unsigned char c : values) {
        if (c == 0) break;
        s += static_cast<char>(c);
    }
    return s;
}

// An index past the end reads as 0. With 16 bytes of type d, index 1 needs 2 * 8 = 16 and is read,
// while index 2 needs 24 and gives 0. Character elements come back as unsigned byte values, and
// memcpy avoids any demand on the alignment of the buffer.
double VarRecord::get(std::size_t index) const {
    const std::size_t es = element_size();
    if ((index + 1) * es > values.size()) return 0;
    const unsigned char* p = values.data() + index * es;
    switch (type) {
        case 'd': { double d; std::memcpy(&d, p, 8); return d; }
        case 'f': { float f; std::memcpy(&f, p, 4); return f; }
        case 'i': { std::int32_t i; std::memcpy(&i, p, 4); return i; }
        default: return *p;
    }
}

// Writes past the end are ignored without a message. Type i goes through round_to_int, while
// character elements drop the fraction, so 65.9 is stored as 65.
void VarRecord::set(std::size_t index, double value) {
    const std::size_t es = element_size();
    if ((index + 1) * es > values.size()) return;
    unsigned char* p = values.data() + index * es;
    switch (type) {
        case 'd': std::memcpy(p, &value, 8); break;
        case 'f': { float f = static_cast<float>(value); std::memcpy(p, &f, 4); break; }
        case 'i': { std::int32_t i = round_to_int(value); std::memcpy(p, &i, 4); break; }
        default: *p = static_cast<unsigned char>(value); break;
    }
}

// Cuts the text at the first character that isn't a letter or digit, and at 8 characters:
// counter12[3] becomes counter1 and x[3] becomes x. The result is empty if the first character
// already fails.
std::string var_name_key(const std::string& name) {
    std::string k;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) || k.size() == 8) break;
        k += c;
    }
    return k;
}

// Both level bounds are inclusive. A name without a usable key gives null, as does a search
// without a match.
VarPtr find_var(const KexState& st, const std::string& name, int lowest, int highest) {
    const std::string key = var_name_key(name);
    if (key.empty()) return nullptr;
    for (auto it = st.vars.rbegin(); it != st.vars.rend(); ++it)
        if ((*it)->name == key && (*it)->level >= lowest && (*it)->level <= highest) return *it;
    return nullptr;
}

// Ignores levels and cuts only at 8 characters, so x[3] is not reduced to x here as it is in
// find_var.
VarPtr find_variable(const KexState& st, const std::string& name) {
    const std::string key = name.substr(0, 8);
    for (auto it = st.vars.rbegin(); it != st.vars.rend(); ++it)
        if ((*it)->name == key) return *it;
    return nullptr;
}

// Compares record identity, so another variable with the same name doesn't count.
bool var_in_list(const KexState& st, const VarPtr& v) {
    for (const auto& p : st.vars)
        if (p == v) return true;
    return false;
}

// Reuses a visible record of the same name, type and size, refuses one that differs, and otherwise
// appends a new record. Reuse of a record that isn't last gives a nonzero status with a valid
// pointer: instalvv raises an error on that, while declare_var goes on unless the status is
// negative.
Installed install_var(KexState& st, const std::string& name, int type_and_option,
                      const std::vector<unsigned char>* initial, std::uint64_t size) {
    const std::string n = name.substr(0, 8);
    Status status = 0;
    bool bad = n.empty() || !std::isalpha(static_cast<unsigned char>(n[0]));
    for (char c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) bad = true;
    if (bad) status |= st_err(B_BAD_NAME);
    if (size > MAX_VAR_SIZE) status |= st_err(B_OUT_OF_RANGE);
    if (status < 0) return {nullptr, status, false};
    const char type = static_cast<char>(type_and_option & 0xFF);
    const bool option = (type_and_option & (OPT_GLOBAL | OPT_PERMANENT)) != 0;
    // From level 2 up, a plain declaration sees just its own level and can shadow outer names. At
    // level 3 with x at level 1, a plain x becomes a new record, but with a global or permanent
    // option the search starts at 0 and finds the old one.
    const int lowest = (st.level >= 2 && !option) ? st.level : 0;
    for (auto it = st.vars.rbegin(); it != st.vars.rend(); ++it) {
        const VarPtr& v = *it;
        if (v->name != n || v->level < lowest || v->level > st.level) continue;
        if (v->size() != size || v->type != type) {
            printf_out(st, "---> %s, of different type or size, exists already!\n", n.c_str());
            return {nullptr, st_err(B_CONFLICT), false};
        }
        printf_out(st, "%s exists already, using old variable!\n", n.c_str());
        // Only the last record in the list is given its initial contents again; an older one is
        // returned with its values untouched.
        if (v == st.vars.back()) {
            if (initial)
                std::memcpy(v->values.data(), initial->data(), std::min<std::size_t>(initial->size(), v->size()));
            else
                std::fill(v->values.begin(), v->values.end(), 0);
            return {v, 0, false};
        }
        return {v, static_cast<Status>(B_CONFLICT), true};
    }
    auto v = std::make_shared<VarRecord>();
    v->name = n;
    v->type = type;
    // A new record starts at the current level even with a global or permanent option; do_declare
    // lowers it afterwards through keep_var.
    v->level = st.level;
    v->values.assign(static_cast<std::size_t>(size), 0);
    if (initial)
        std::memcpy(v->values.data(), initial->data(), std::min<std::size_t>(initial->size(), v->size()));
    st.vars.push_back(v);
    return {v, 0, false};
}

// Turns any nonzero install_var status into a raised error, so callers can use the returned
// pointer without a test.
VarPtr instalvv(KexState& st, const std::string& name, int type,
                const std::vector<unsigned char>* initial, std::uint64_t size) {
    const Installed r = install_var(st, name, type, initial, size);
    if (r.status != 0) {
        status_text(st, r.status);
        raise_error(st, format("--> instalvv: error in \"%s\":", name.c_str()));
    }
    return r.var;
}

VarPtr new_char_var(KexState& st, const std::string& name, std::size_t size,
                    const std::string& text) {
    // Size 0 means fit the text plus its closing zero. A given size may cut the text: size 4 with
    // hello stores hel and a zero. Since n is at least 1, n - 1 can't wrap around.
    const std::size_t n = size ? size : text.size() + 1;
    std::vector<unsigned char> init(n, 0);
    std::memcpy(init.data(), text.data(), std::min(text.size(), n - 1));
    return instalvv(st, name, 'c', &init, n);
}

VarPtr new_double_var(KexState& st, const std::string& name, std::size_t count, double value) {
    std::vector<unsigned char> init(8 * count, 0);
    // The value is used for a single element; with another count it is ignored and any elements
    // start at zero.
    if (count == 1) std::memcpy(init.data(), &value, 8);
    return instalvv(st, name, 'd', &init, init.size());
}

void set_double_var(KexState& st, const std::string& name, double value) {
    VarPtr v = find_var(st, name, 0, st.level);
    if (v) {
        if (v->type != 'd') raise_error(st, format("variable %s not of type 'd'", name.c_str()));
        v->set(0, value);
    } else {
        new_double_var(st, name, 1, value);
    }
    // Asks for level 0 for new and existing variables alike, so the value can outlast the level
    // that set it.
    keep_var(st, name, 0);
}

Status keep_var(KexState& st, const std::string& name, int target) {
    VarPtr found;
    // Widens the level window downwards one step at a time, so the highest level wins, and list
    // order decides only within a level. A single search over all levels could return a newer
    // record from a lower level.
    for (int lo = st.level; lo >= 0 && !found; --lo) found = find_var(st, name, lo, st.level);
    if (!found) return st_err(B_BAD_NAME);
    if (found->level <= target) return 0;
    // Any same-named record below the found level blocks the move, not just one at the target.
    // With x at levels 3 and 2, keeping x at 0 is refused.
    for (const auto& v : st.vars) {
        if (v->name == found->name && v->level >= 0 && v->level < found->level && v != found) {
            printf_out(st, "---> keep %s:", found->name.c_str());
            return st_err(B_CONFLICT);
        }
    }
    // Only the level changes, not the place in the list, so list order need not follow level
    // order.
    found->level = target;
    return 0;
}

void delete_var(KexState& st, const std::string& name, int threshold) {
    const std::string key = var_name_key(name);
    // Records up to keep_marker can't be erased; a marker of -1 leaves the whole list open.
    const long first_free = st.keep_marker + 1;
    for (long i = static_cast<long>(st.vars.size()) - 1; i >= first_free; --i) {
        const VarPtr& v = st.vars[static_cast<std::size_t>(i)];
        if (v->name == key && v->level >= threshold) {
            // The reference v points into the vector, so it must not be used after the erase. One
            // call removes at most one record.
            st.vars.erase(st.vars.begin() + i);
            return;
        }
    }
    // Reached when nothing was erased. The warning covers a match at or below the threshold; a
    // name that doesn't exist passes silently.
    for (const auto& v : st.vars) {
        if (v->name == key && v->level >= 0 && v->level <= threshold) {
            printf_out(st, "Warning! unable to delete %s\n", key.c_str());
            return;
        }
    }
}

// Collects the records first, because delete_var erases from the list that would otherwise be
// walked. The shared pointers keep names and levels readable after removal, and the membership
// test skips records that an earlier call already took, since delete_var goes by name and not by
// identity. Records shielded by keep_marker stay.
void drop_variables_above(KexState& st, int level) {
    std::vector<VarPtr> high;
    for (const auto& v : st.vars)
        if (v->level > level) high.push_back(v);
    for (auto it = high.rbegin(); it != high.rend(); ++it)
        if (var_in_list(st, *it)) delete_var(st, (*it)->name, (*it)->level);
}

// Checks type and element count, not null, so v must point to a record.
void require_var(KexState& st, const VarPtr& v, char type, std::size_t n) {
    if (v->type != type) raise_error(st, format("variable not of type %c", type));
    if (v->count() < n) raise_error(st, format("array too short: < %d", static_cast<int>(n)));
}

// ---------------------------------------------------------------- declarations
Status declare_var(KexState& st, const std::string& item, char letter, int option,
                   VarPtr& result, bool& reused_older) {
    result.reset();
    reused_older = false;
    const bool text_type = letter == 'c' || letter == 'C';
    Status status = 0;
    bool subscript_fault = false;
    std::string name, count_text, value;
    bool has_value = false, has_count = false;
    std::size_t i = 0;
    int brackets_open = 0, brackets_seen = 0;
    // Splits the item into name, count and value. From tab[2*3]=7 come tab, 2*3 and 7. An equals
    // sign between brackets belongs to the count, and after the first one outside them the rest is
    // value, brackets included.
    for (; i < item.size(); ++i) {
        const char c = item[i];
        if (brackets_open == 0 && c == '=') {
            has_value = true;
            value = item.substr(i + 1);
            break;
        }
        // An alias may use a blank instead of the equals sign: ll ls -l gives name ll and value ls
        // -l.
        if (letter == 'C' && brackets_open == 0 && c == ' ') {
            has_value = true;
            value = item.substr(i + 1);
            break;
        }
        if (c == '[') {
            // Nested brackets and a second pair are both syntax errors; a[2][3] fails at its
            // second opening bracket.
            if (brackets_open || brackets_seen) status |= st_err(B_SYNTAX);
            brackets_open = 1;
            ++brackets_seen;
            has_count = true;
            continue;
        }
        if (c == ']') {
            if (!brackets_open) status |= st_err(B_SYNTAX);
            brackets_open = 0;
            continue;
        }
        if (brackets_open)
            count_text += c;
        else
            name += c;
    }
    if (brackets_open) status |= st_err(B_SYNTAX);
    // Cut before the check, so characters after the eighth don't matter: counters! passes as
    // counters.
    if (name.size() > 8) name.resize(8);
    bool bad = name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]));
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) bad = true;
    if (bad) status |= st_err(B_BAD_NAME);

    double dval = 0;
    std::int32_t ival = 0;
    // Text values are taken literally and skip the evaluator. For numbers, dval and ival are both
    // filled, and the type switch below picks the one it needs.
    if (status >= 0 && has_value && !text_type) {
        const Status s = evaluate_text(st, value, dval, ival);
        if (s < 0) status |= s;
        else if (s & static_cast<Status>(B_NUMBER_EXPECTED)) status |= st_err(B_NUMBER_EXPECTED);
    }
    std::int64_t n = 0;
    if (status >= 0 && has_count) {
        double c = 0;
        std::int32_t ci = 0;
        const Status s = evaluate_text(st, count_text, c, ci);
        if (s < 0) {
            status |= s;
        } else if ((s & static_cast<Status>(B_NOT_WHOLE)) || (s & static_cast<Status>(B_NUMBER_EXPECTED))) {
            // A count such as 2.5 sets the bare error bit and the flag, which adds the subscript
            // message to the report.
            status |= static_cast<Status>(ERRBIT);
            subscript_fault = true;
        } else {
            n = ci;
        }
    }
    if (status < 0) {
        printf_out(st, "--> error in declaration \"%s\":\n", item.c_str());
        if (subscript_fault) print_text(st, "subscript not integer\n");
        return status;
    }
    // A negative count becomes a huge unsigned number, and so does each size derived from it. That
    // is over MAX_VAR_SIZE, so no buffer is made and install_var reports the range error.
    const std::uint64_t un = n < 0 ? static_cast<std::uint64_t>(n) * 8u : static_cast<std::uint64_t>(n);
    std::uint64_t size = 0;
    std::vector<unsigned char> init;
    switch (letter) {
        case 'c':
        case 'C':
            // A count of 0 works like no count: the text sets the size, plus two bytes, so =abc
            // takes 5. Without a value, one zero byte remains.
            size = n ? un : (has_value ? value.size() + 2 : 1);
            if (size <= MAX_VAR_SIZE) {
                init.assign(static_cast<std::size_t>(size), 0);
                // The text keeps its terminating zero even when the size is short.
                std::memcpy(init.data(), value.data(), std::min<std::size_t>(value.size(), static_cast<std::size_t>(size) - 1));
            }
            break;
        case 'd':
            size = n ? 8 * un : 8;
            if (size <= MAX_VAR_SIZE) {
                init.assign(static_cast<std::size_t>(size), 0);
                // An initial value is used for a single element only. For type d, x[3]=5 reserves
                // 24 bytes and leaves them all zero.
                if (n <= 1) std::memcpy(init.data(), &dval, 8);
            }
            break;
        case 'f':
            size = 4 * (n > 1 ? un : 1);
            if (n < 0) size = un * 4;
            if (size <= MAX_VAR_SIZE) {
                init.assign(static_cast<std::size_t>(size), 0);
                const float f = static_cast<float>(dval);
                if (n <= 1) std::memcpy(init.data(), &f, 4);
            }
            break;
        default:
            size = n ? 4 * un : 4;
            if (size <= MAX_VAR_SIZE) {
                init.assign(static_cast<std::size_t>(size), 0);
                if (n <= 1) std::memcpy(init.data(), &ival, 4);
            }
            break;
    }
    // An alias is stored as ordinary text. The option bits travel above the low byte, which
    // install_var masks off to get the type letter.
    const int type = (letter == 'C' ? 'c' : letter) | option;
    // The null pointer goes along only with a size that install_var rejects, so an oversized
    // variable never shows up as a zeroed one.
    const Installed r = install_var(st, name, type, size <= MAX_VAR_SIZE ? &init : nullptr, size);
    if (r.status < 0) {
        printf_out(st, "--> error in declaration \"%s\":\n", item.c_str());
        return r.status;
    }
    result = r.var;
    reused_older = r.reused_older;
    return 0;
}

// Reads items until an empty one. An option stays in force for the following items until another
// replaces it, and an error leaves the items declared earlier in place.
int do_declare(KexState& st, int letter) {
    const bool text_type = letter == 'c' || letter == 'C';
    std::string prompt;
    switch (letter) {
        case 'C': prompt = "alias:"; break;
        case 'c': prompt = "char:"; break;
        case 'd': prompt = "double:"; break;
        case 'f': prompt = "float:"; break;
        default: prompt = "int:"; break;
    }
    int option = 0;
    bool first = true;
    for (;;) {
        std::string item;
        const Status s = text_type ? getargs(st, first ? prompt : "", item, KEX_LINE, false, RAW_MODE)
                                   : get_word(st, first ? prompt : "", item, KEX_LINE, false);
        first = false;
        if (s < 0) report_status(st, s);
        if (item.empty()) break;
        if (item[0] == '-') {
            const char o = item.size() > 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(item[1]))) : '\0';
            if (o == 'l') option = 0;
            else if (o == 'g') option = OPT_GLOBAL;
            else if (o == 'p') option = OPT_PERMANENT;
            else raise_error(st, format("illegal option %c", item.size() > 1 ? item[1] : ' '));
            // A numeric option is a word of its own. For text types the declaration can follow in
            // the same item, so -g s=hi is cut back to s=hi and declared at once.
            if (!text_type) continue;
            std::size_t b = 2;
            while (b < item.size() && item[b] == ' ') ++b;
            item = item.substr(b);
            if (item.empty()) continue;
        }
        VarPtr v;
        bool reused = false;
        const Status d = declare_var(st, item, static_cast<char>(letter), option, v, reused);
        if (d < 0) {
            status_text(st, d);
            raise_error(st, format("error in setvar %c", letter));
        }
        if (option) {
            // Uses the stored name, because item still holds the count and value. Global means
            // level 1 and permanent level 0.
            const Status k = keep_var(st, v->name, option == OPT_GLOBAL ? 1 : 0);
            if (k < 0) {
                status_text(st, k);
                raise_error(st, format("error in setvar %c", letter));
            }
        }
    }
    return 0;
}

// Without an option, names are kept at level 1. Options act in the order they are read, so one
// command can keep some names at 0 and others at 1.
int do_keep(KexState& st, int) {
    int target = 1;
    char last_option = 0;
    bool first = true;
    for (;;) {
        std::string w;
        const Status s = get_word(st, first ? "keep [-a][[-p -g] varname(s)]:" : "", w, KEX_LINE, false);
        first = false;
        if (s < 0) report_status(st, s);
        if (w.empty()) break;
        if (w[0] == '-') {
            last_option = w.size() > 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(w[1]))) : ' ';
            // The option a moves the marker to the last record, which shields all present
            // variables from delete_var; z lifts that shield. Neither changes a level.
            if (last_option == 'p') target = 0;
            else if (last_option == 'g') target = 1;
            else if (last_option == 'a') st.keep_marker = static_cast<long>(st.vars.size()) - 1;
            else if (last_option == 'z') st.keep_marker = -1;
            continue;
        }
        const VarPtr v = find_var(st, w, 0, st.level);
        Status k = v ? 0 : st_err(B_BAD_NAME);
        if (v) {
            // Names may follow no option, p or g. After a, z or another letter, an existing name
            // raises an error.
            if (last_option != 0 && last_option != 'p' && last_option != 'g')
                raise_error(st, format("keep: unknown option '%c'", last_option));
            k = keep_var(st, w, target);
        }
        if (k < 0) {
            status_text(st, k);
            printf_out(st, "keep command aborted at %s\n", w.c_str());
            // Stops at the first failure; names handled before it keep their new level.
            take_rest_of_command(st);
            break;
        }
    }
    return 0;
}

// The threshold is the lowest level that may be wiped, by default the current one, so outer
// variables survive unless -g or -P lowers it. Only the permanent option is limited to its capital
// letter.
int do_wipe(KexState& st, int) {
    int threshold = st.level;
    bool first = true;
    for (;;) {
        std::string w;
        const Status s = get_word(st, first ? "wipe [ -g -l -P ] var_name(s):" : "", w, KEX_LINE, false);
        first = false;
        if (s < 0) report_status(st, s);
        if (w.empty()) break;
        if (w[0] == '-') {
            if (w == "-g" || w == "-G") threshold = 1;
            else if (w == "-l" || w == "-L") threshold = st.level;
            else if (w == "-P") threshold = 0;
            else raise_error(st, format("wipe, illegal option %s", w.c_str()));
            continue;
        }
        // Tests the key before the delete; a bad name drops the rest of the command, while a name
        // that just isn't found lets the loop go on.
        const std::string key = var_name_key(w);
        if (key.empty() || !std::isalpha(static_cast<unsigned char>(key[0]))) {
            status_text(st, st_err(B_BAD_NAME));
            take_rest_of_command(st);
            break;
        }
        delete_var(st, w, threshold);
    }
    return 0;
}

void list_vars(KexState& st) {
    more_lines(st, -2);
    more_lines(st, 2);
    end_line(st);
    print_text(st, " address      name  type  level   nelements\n");
    end_line(st);
    for (auto it = st.vars.rbegin(); it != st.vars.rend(); ++it) {
        const VarRecord& v = **it;
        // A negative answer from more_lines ends the listing early.
        if (more_lines(st, 1) < 0) break;
        std::string s = format("%8lx  %8s    %c %8d   ",
                               static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(v.values.data())),
                               v.name.c_str(), v.type, v.level);
        switch (v.type) {
            case 'c': {
                const std::string t = v.text();
                std::string preview;
                std::size_t i = 0;
                while (i < t.size() && i < 33 && t[i] != '\n' && t[i] != '\r' && t[i] != 127) preview += t[i++];
                // Dots mark text that stopped at a line end or character 127 before column 33, and
                // they stay within that width: after 31 characters only 2 are added. Text that
                // fills all 33 positions is cut without dots.
                if (i < t.size() && i < 33) {
                    const std::size_t dots = std::min<std::size_t>(4, 33 - preview.size());
                    preview.append(dots, '.');
                }
                s += format("%8ld   %s", static_cast<long>(v.size()), preview.c_str());
                break;
            }
            // Numeric arrays show their element count and first element; get returns 0 if there is
            // none.
            case 'd': s += format("%8ld   %20g", static_cast<long>(v.size() / 8), v.get(0)); break;
            case 'f': s += format("%8ld   %20g", static_cast<long>(v.size() / 4), v.get(0)); break;
            default: s += format("%8ld   %10ld", static_cast<long>(v.size() / 4), static_cast<long>(v.get(0))); break;
        }
        print_text(st, s);
        end_line(st);
    }
}

int do_list(KexState& st, int) {
    list_vars(st);
    return 0;
}

}  // namespace kex
