// Script files and levels: LGO, CALL, LOad, RUN, EXit and the end of a
// running text.
#include <cctype>

#include "kex/kex.h"

namespace kex {

// Unwinds the control stack down to the 'v' entry that marks the start of the running text. Open
// ifs on the way are closed silently, so with i, i, v on the stack both ifs go and then the level
// ends. An open do, rep or while is an error instead. The error cases have no break, since they
// count on raise_error not coming back.
int leave_level(KexState& st) {
    for (;;) {
        const unsigned char tag = pop_control(st);
        switch (tag) {
            case 'v':
                pop_context(st);
                // The level never drops below 1, so ending a text at level 1 leaves the level 1
                // variables in place.
                st.level = std::max(1, st.level - 1);
                drop_variables_above(st, st.level);
                return 0;
            case 'i':
                // An 'i' entry takes two pops, the tag and then the skip flag from before the if;
                // popping only one would make the next round read the flag as a tag.
                st.skip = pop_control(st) != 0;
                continue;
            case 'd': raise_error(st, "illegal exit of kex program during do");
            case 'r': raise_error(st, "illegal exit of kex program during rep");
            case 'w': raise_error(st, "illegal exit of kex program during while");
            default:
                // The unknown tag goes back first, so the error leaves the stack as it was found.
                push_control(st, tag);
                raise_error(st, "illegal exit of kex program during ??");
        }
    }
}

// In a script this ends one level through leave_level. At the keyboard it drops all levels above 1
// and returns to the outermost input.
int do_exit(KexState& st, int) {
    if (st.cur.script) return leave_level(st);
    while (st.level > 1) {
        --st.level;
        drop_variables_above(st, st.level);
    }
    if (st.depth > 0) {
        // context[0] is the outermost saved input. It is taken directly, and depth 0 gives up the
        // contexts between without popping them one by one.
        st.cur = st.context[0];
        st.depth = 0;
    }
    return 0;
}

// Moves past the rest of the current command. With "a;b" and pos 0 it stops at 1, then sets pos
// and cmd_start to 2, so b comes next; without a ';' the line is marked as used up.
void skip_command(KexState& st) {
    st.history.record_pending();
    InputLevel& l = st.cur;
    while (l.pos < l.line.size() && l.line[l.pos] != ';' && l.line[l.pos] != '\n' && l.line[l.pos] != '\0')
        ++l.pos;
    if (l.pos < l.line.size() && l.line[l.pos] == ';') {
        ++l.pos;
        l.cmd_start = l.pos;
        l.eoc = false;
    } else {
        l.eol = true;
    }
}

int do_load(KexState& st, int mode) {
    // Mode is a set of bits: 1 runs the text, 2 takes it from the run file, 4 is a call. Mode 3 is
    // therefore a run from the run file, where a plain word names a subfile.
    const bool run = mode & 1, run_file_mode_bit = mode & 2, call = mode & 4;
    LoadSettings& ls = st.load;
    if (next_is_bang(st)) {
        skip_bang(st);
        print_text(st, format("%s %s\n", "File", ls.file.c_str()));
        print_text(st, format("%s %s\n", "Subfile", ls.section.c_str()));
        print_text(st, format("%s %s\n", "varname", ls.varname.c_str()));
        return 0;
    }
    ls.varname.clear();
    LoadRequest req;
    // Rule -1, also set by -u, is the one under which missing subfile and variable names are
    // filled in from each other further down.
    req.rule = call ? -1 : 1;
    bool do_run = run, keep = false, run_file_mode = run_file_mode_bit;
    bool have_file = false, have_section = false, have_var = false, plain_file = false;
    std::string file, section, var;
    const std::string prompt = (call || mode == 3) ? "subfile [-L | -f file]: "
                                                   : "[-L | -r | -s subfile | -v varname | -w,-c,-u | -k]: ";
    auto take = [&](const char* what, const char* p, std::size_t size, std::string& into, bool& have) {
        if (have) raise_error(st, format("only one %s name allowed", what));
        std::string w;
        get_word_checked(st, p, w, size, false);
        if (w.empty()) raise_error(st, format("missing %s name", what));
        into = w;
        have = true;
    };
    bool first = true;
    for (;;) {
        std::string w;
        get_word_checked(st, first ? prompt : std::string(), w, 71, false);
        // An empty first word does not end the loop; the next empty word does.
        if (w.empty() && !first) break;
        first = false;
        if (w.empty()) continue;
        if (w[0] == '-') {
            const char o = w.size() > 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(w[1]))) : ' ';
            switch (o) {
                case 'c': req.rule = 0; break;
                case 'w': req.rule = 2; break;
                case 'u': req.rule = -1; break;
                case 'k': keep = true; break;
                case 'l':
                    do_run = false;
                    req.list = true;
                    req.load = false;
                    break;
                case 'r':
                    // When the command already runs the text, -r falls through and means the same
                    // as -f.
                    if (!run) {
                        run_file_mode = true;
                        req.load = false;
                        break;
                    }
                    [[fallthrough]];
                case 'f': take("file", "filename:", 80, file, have_file); break;
                case 's': take("subfile", "subfile:", 72, section, have_section); break;
                case 'v': take("variable", "variable name:", 8, var, have_var); break;
                default: raise_error(st, format("illegal option %c", w.size() > 1 ? w[1] : ' '));
            }
            continue;
        }
        if (mode == 3) {
            if (have_section) raise_error(st, "only one subfile name allowed");
            section = w;
            have_section = true;
        } else if (call) {
            if (have_var) raise_error(st, "only one variable name allowed");
            var = w.substr(0, 8);
            have_var = true;
        } else {
            if (have_file) raise_error(st, "only one file name allowed");
            file = w;
            have_file = true;
            plain_file = true;
        }
    }
    // LOad -r names the run file; its own word is the file.
    if (run_file_mode && !run && have_file) plain_file = false;
    if (plain_file && ls.run_file.empty()) ls.run_file = file;

    const bool named_var = have_var;
    if (run_file_mode) {
        if (!named_var) {
            var = "Run";
            // The variable name follows the depth, so nested runs get different names: Run at
            // depth 0, RunA at 1, RunB at 2. From depth 26 on it stays RunZ.
            if (st.depth >= 1) var += static_cast<char>('A' + std::min(st.depth, 26) - 1);
        }
        if (have_file) ls.run_file = file;
        file = ls.run_file;
        if (!have_section && req.rule == -1) section = var;
    } else if (!have_section) {
        if (req.rule == -1) {
            // For a call with the word foo, var is foo, so the subfile becomes foo too and the
            // file falls back to the run file.
            section = var;
            if (!named_var) var = (!section.empty() ? section : file).substr(0, 8);
        }
    } else if (!named_var) {
        if (req.rule == -1) var = (!section.empty() ? section : file).substr(0, 8);
    }
    if (file.empty()) file = ls.run_file;
    ls.file = file;
    ls.section = section;
    ls.varname = var;
    bool found = false;
    const std::string propath = st.env("PROPATH", &found);
    req.file = file;
    req.section = section;
    req.varname = var;
    // A null pointer tells filetovar that PROPATH is not set, which differs from set but empty.
    req.search = found ? &propath : nullptr;
    VarPtr v;
    const Status s = filetovar(st, req, v);
    if (s != 0) report_status(st, s);
    if (!v) return 0;
    if (do_run) push_script_context(st, v);
    if (keep) {
        // Outlive the level that loaded the text; the running level ends one
        // level lower now.
        if (v->level > 1) v->level = 1;
    }
    return 0;
}

}  // namespace kex
