// Helpers for the tests: an interpreter state with captured output, and a
// runner that starts the real plintoconsole in a scratch folder.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kex/kex.h"

namespace kex_test {

// A state whose console output goes to a temporary file and whose keyboard
// reads the given text.
struct CapturedState {
    kex::KexState st;
    std::FILE* out = std::tmpfile();
    std::FILE* in = nullptr;

    explicit CapturedState(const std::string& keyboard = "") {
        st.out = out;
        in = std::tmpfile();
        std::fputs(keyboard.c_str(), in);
        std::rewind(in);
        st.keyboard.in = in;
        st.prompt = "plintoconsole>";
        st.getenv_fn = [](const std::string&) { return std::string(); };
    }
    ~CapturedState() {
        std::fclose(out);
        std::fclose(in);
    }
    std::string output() {
        std::fflush(out);
        std::rewind(out);
        std::string s;
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) s.append(buf, n);
        return s;
    }
};

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

struct RunResult {
    int status = 0;  // exit status, 255 for -1
    std::string out;
};

// A scratch folder for one run of plintoconsole.
class Scratch {
public:
    Scratch() {
        char tmpl[] = "/tmp/plinto_test_XXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }
    void write(const std::string& name, const std::string& content) const {
        const auto p = dir_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary);
        f << content;
    }
    std::string read(const std::string& name) const { return read_file(dir_ / name); }

    // Runs plintoconsole with the arguments; the keyboard gets the given text.
    RunResult run(const std::vector<std::string>& args, const std::string& keyboard,
                  const std::map<std::string, std::string>& env = {}) const {
        write(".stdin", keyboard);
        const std::string out_path = (dir_ / ".stdout").string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(dir_.c_str()) != 0) _exit(120);
            const int in = ::open(".stdin", O_RDONLY);
            const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::unsetenv("PROPATH");
            ::unsetenv("NLINES");
            for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
            std::vector<char*> argv;
            static std::string prog = PLINTOCONSOLE_PATH;
            argv.push_back(prog.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(prog.c_str(), argv.data());
            _exit(121);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        RunResult r;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
        r.out = read_file(out_path);
        return r;
    }

private:
    std::filesystem::path dir_;
};

// True when the parts occur in the text in this order.
inline bool in_order(const std::string& text, const std::vector<std::string>& parts, std::string* missing = nullptr) {
    std::size_t at = 0;
    for (const auto& p : parts) {
        const std::size_t f = text.find(p, at);
        if (f == std::string::npos) {
            if (missing) *missing = p;
            return false;
        }
        at = f + p.size();
    }
    return true;
}

}  // namespace kex_test
