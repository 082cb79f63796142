// Console utilities: LOG, VERsion, MORE/EDit/MP/EP, CDir/DIR/LS/PWD,
// TESTfile and MKDIR.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "kex/kex.h"

namespace kex {

namespace {

// Runs the console commands that switch the log, show the version, pass files to outside programs,
// work with the current folder, test a path and make a folder. The commands read their words
// through KexState and return 0 when they finish, or leave through raise_error, which is relied on
// not to return. The log state is st.log, st.log_name and the flags log_on and echo_on; do_log,
// open_log and close_log have to keep these in step. File names go through expand_path before use,
// and outside programs are started from an argument vector that run_command_line receives.
const char* const VERSION_TEXT = "Plinto 3.90  sep. 2019";

// Uses the error_code form, so a current folder that can't be determined gives an empty string
// instead of an exception.
std::string working_folder() {
    std::error_code ec;
    const auto p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}

// Clears st.log before printing in both branches, so nothing printed afterwards can reach the
// closed stream. The name is wiped after a successful close but stays after a failed one, where
// LOG ON can still pick it up.
void close_log(KexState& st) {
    if (!st.log) return;
    if (std::fclose(st.log) != 0) {
        st.log = nullptr;
        printf_out(st, "error closing unit %d\n", 0);
        return;
    }
    st.log = nullptr;
    printf_out(st, "log file %s closed\n", st.log_name.c_str());
    st.log_name.clear();
}

void open_log(KexState& st, const std::string& name) {
    // Calling close_log here would empty st.log_name, which do_log may have passed by reference as
    // name. The old log is already closed if opening the new one then fails.
    if (st.log) {
        std::fclose(st.log);
        st.log = nullptr;
    }
    const std::string path = expand_path(st, name);
    std::FILE* f = path.empty() ? nullptr : open_file(path, "r+");
    // Mode w+ truncates, so it is tried second, when r+ could not open an existing file.
    if (!f && !path.empty()) f = open_file(path, "w+");
    if (!f) {
        printf_out(st, "can't open file %s for write\n", path.c_str());
        st.log_on = st.echo_on = false;
        if (name.empty() || static_cast<unsigned char>(name[0]) <= ' ') raise_error(st, "LOG: no file name given");
        raise_error(st, format("LOG: failure to open %s", name.c_str()));
    }
    // A stream opened with r+ starts at the beginning; without this seek, new lines would
    // overwrite the earlier log.
    std::fseek(f, 0, SEEK_END);
    st.log = f;
    st.log_name = name;
    st.log_on = st.echo_on = true;
    time_stamp(st);
    print_text(st, " LOG ON\n");
}

}  // namespace

// The time and date macros expand when this source file is compiled, so a rebuild that skips it
// leaves the line unchanged.
std::string version_line() {
    return format("%s  __  compiled at %s %s\n", VERSION_TEXT, __TIME__, __DATE__);
}

// Keyword 1 stops logging and keyword 2 starts or resumes it. A lone dash also closes the log,
// both as first word and after ON, and another word is taken as the file to open.
int do_log(KexState& st, int) {
    std::string word;
    get_word_checked(st, "OFF/ON [filename]/:", word, 259, false);
    const int choice = match_keyword(word, "OFF/ON:");
    if (choice == 1) {
        // The closing stamp is printed while the flags are still on; close_log then runs even if
        // logging was already switched off.
        if (st.log_on) {
            time_stamp(st);
            print_text(st, " LOG OFF\n");
            st.log_on = st.echo_on = false;
        }
        close_log(st);
        return 0;
    }
    if (choice == 2) {
        std::string name;
        get_word_checked(st, st.log_name.empty() ? "Logfile:" : "", name, 259, false);
        if (name == "-") {
            st.log_on = st.echo_on = false;
            close_log(st);
            return 0;
        }
        // ON without a name resumes the stream that is still open, so it isn't closed and opened
        // again.
        if (name.empty() && st.log) {
            st.log_on = st.echo_on = true;
            time_stamp(st);
            print_text(st, " LOG ON\n");
            return 0;
        }
        open_log(st, name.empty() ? st.log_name : name);
        return 0;
    }
    if (word == "-") {
        st.log_on = st.echo_on = false;
        close_log(st);
        return 0;
    }
    open_log(st, word);
    return 0;
}

int do_version(KexState& st, int) {
    print_text(st, version_line());
    end_line(st);
    return 0;
}

// Takes the program from the environment variable, or the default when that is unset or expands to
// nothing. Returns what run_command_line returned; a nonzero result is also printed.
int toon_met_programma(KexState& st, const std::string& file, const std::string& variable,
                       const std::string& default_program) {
    bool found = false;
    std::string program = st.env(variable, &found);
    if (found) program = expand_path(st, program);
    if (!found || program.empty()) program = default_program;
    // The program and its own words, then the file as one argument: no
    // command processor sees the file name.
    std::vector<std::string> argv;
    std::size_t i = 0;
    while (i < program.size()) {
        while (i < program.size() && program[i] == ' ') ++i;
        if (i >= program.size()) break;
        std::string w;
        // A quote counts only at the start of a word, and a missing closing quote takes the rest
        // of the text. For example, "/opt/my ed" -w with file f gives three arguments: /opt/my ed,
        // -w and f.
        if (program[i] == '"') {
            const std::size_t e = program.find('"', i + 1);
            w = program.substr(i + 1, e == std::string::npos ? std::string::npos : e - i - 1);
            i = e == std::string::npos ? program.size() : e + 1;
        } else {
            const std::size_t e = program.find(' ', i);
            w = program.substr(i, e == std::string::npos ? std::string::npos : e - i);
            i = e == std::string::npos ? program.size() : e;
        }
        argv.push_back(w);
    }
    argv.push_back(file);
    // This joined text is for display; blanks inside an argument look like separators here, while
    // the program gets argv itself.
    std::string shown;
    for (const auto& a : argv) shown += (shown.empty() ? "" : " ") + a;
    printf_out(st, "system command: %s\n", shown.c_str());
    const int r = run_command_line(st, argv);
    if (r != 0) printf_out(st, "Failure: %s, return value: %d\n", shown.c_str(), r);
    return r;
}

// Bit 0 of mode picks the editor instead of the pager, and bit 1 first looks for a .pro script
// along PROPATH, so mode 3 does both.
int do_show_file(KexState& st, int mode) {
    const bool script = mode & 2, editor = mode & 1;
    std::string name;
    get_word_checked(st, "filename:", name, 259, false);
    if (script) {
        if (name.empty()) name = st.load.file;
        bool found = false;
        const std::string propath = st.env("PROPATH", &found);
        std::string tried;
        // The file is opened just to learn where it was found. If the search fails, the name goes
        // on as typed.
        if (std::FILE* f = open_on_path(st, name, ".pro", found ? &propath : nullptr, tried)) {
            std::fclose(f);
            name = tried;
        }
    }
    name = os_path(expand_path(st, name));
    // Relative names get the working folder in front; a leading slash or a colon in second place
    // marks a name as already absolute.
    if (!name.empty() && name[0] != '/' && !(name.size() > 1 && name[1] == ':'))
        name = working_folder() + "/" + name;
    printf_out(st, "Filename=%s\n", name.c_str());
    if (editor)
        toon_met_programma(st, name, "XEDITOR", st.optimiser.editor.empty() ? "vi" : st.optimiser.editor);
    else
        toon_met_programma(st, name, "LIST", "more");
    return 0;
}

// A bang prints the folder and ends the command. Otherwise mode -1 can store the folder in a
// variable, 1 and 2 run dir and ls, and other modes change folder.
int do_folder(KexState& st, int mode) {
    if (next_is_bang(st)) {
        skip_bang(st);
        print_text(st, "pwd " + working_folder() + "\n");
        return 0;
    }
    printf_out(st, "current dir:%s\n", working_folder().c_str());
    if (mode == -1) {
        std::string name;
        getargs(st, "", name, KEX_LINE, false, BLANK_ENDS | COMMA_ENDS | SKIP_BLANKS);
        if (!name.empty()) {
            const std::string folder = working_folder();
            VarPtr v = find_var(st, name, 0, st.level);
            if (!v) v = new_char_var(st, name, 0, folder);
            // The extra element is for the closing zero: /tmp needs 5. The fill below removes the
            // tail of a longer earlier path.
            require_var(st, v, 'c', folder.size() + 1);
            std::fill(v->values.begin(), v->values.end(), 0);
            std::memcpy(v->values.data(), folder.data(), folder.size());
        }
        return 0;
    }
    if (mode == 1 || mode == 2) {
        std::string args;
        get_rest_checked(st, "args:", args, 1023, false);
        std::vector<std::string> argv = {mode == 1 ? "dir" : "ls"};
        std::size_t i = 0;
        while (i < args.size()) {
            while (i < args.size() && args[i] == ' ') ++i;
            // The clamp turns a failed search into the end of the text. Quotes have no meaning in
            // this split, unlike in toon_met_programma.
            const std::size_t e = std::min(args.find(' ', i), args.size());
            if (e > i) argv.push_back(args.substr(i, e - i));
            i = e;
        }
        std::string shown;
        for (const auto& a : argv) shown += (shown.empty() ? "" : " ") + a;
        printf_out(st, "system command: %s\n", shown.c_str());
        run_command_line(st, argv);
        return 0;
    }
    std::string folder;
    get_word_checked(st, "new dir:", folder, 259, false);
    if (!folder.empty()) {
        const std::string path = os_path(expand_path(st, folder));
        std::error_code ec;
        std::filesystem::current_path(path, ec);
        // A failed change is reported on stderr, and the line after it then shows the folder that
        // is still current.
        if (ec) std::fprintf(stderr, "%s: %s\n", path.c_str(), ec.message().c_str());
        print_text(st, working_folder() + "\n");
    }
    return 0;
}

int do_testfile(KexState& st, int) {
    std::string name;
    get_word_checked(st, "File: ", name, 259, false);
    const std::string path = os_path(expand_path(st, name));
    struct stat sb {};
    std::string value;
    // Any stat failure counts as nonx, also when a folder on the way can't be searched.
    if (::stat(path.c_str(), &sb) != 0) {
        value = "nonx";
    } else if (S_ISREG(sb.st_mode)) {
        // The format rounds the age: 237600 seconds is 2.75 days and prints as 3.
        const double days = std::difftime(std::time(nullptr), sb.st_mtime) / 86400.0;
        printf_out(st, "%s is een file van %2.0lf dagen oud\n", name.c_str(), days);
        value = "file";
    } else if (S_ISDIR(sb.st_mode)) {
        printf_out(st, "%s is een directory\n", name.c_str());
        value = "dir";
    } else {
        raise_error(st, format("%s is een ongeldige naam", name.c_str()));
    }
    // The old TESTF goes first because install_var refuses a same-named variable of another size:
    // file takes 5 bytes with its zero, dir takes 4.
    delete_var(st, "TESTF", 0);
    new_char_var(st, "TESTF", 0, value);
    return 0;
}

// An existing folder counts as success. Only the last part of the path is created, so its parents
// must exist, and the process umask narrows the 0777 rights.
int maak_map(KexState& st, const std::string& path) {
    const std::string folder = os_path(path);
    struct stat sb {};
    if (::stat(folder.c_str(), &sb) != 0) {
        if (::mkdir(folder.c_str(), 0777) != 0) {
            printf_out(st, "maken van directory %s MISLUKT!\n", path.c_str());
            return errno ? errno : 1;
        }
        return 0;
    }
    if (S_ISDIR(sb.st_mode)) return 0;
    if (S_ISREG(sb.st_mode))
        raise_error(st, format("\nKan directory %s niet maken, want gewone file met die naam bestaat al!!", path.c_str()));
    raise_error(st, format("%s is een ongeldige naam", path.c_str()));
}

int do_mkdir(KexState& st, int) {
    std::string name;
    get_word_checked(st, "directory: ", name, 259, false);
    // The result can be dropped because maak_map has already printed the failure.
    if (!name.empty()) maak_map(st, expand_path(st, name));
    return 0;
}

}  // namespace kex
