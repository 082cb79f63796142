// Flow control: IF, WHile, REPeat and DO blocks and their conditions.
#include <algorithm>
#include <climits>
#include <cmath>

#include "kex/kex.h"

namespace kex {

namespace {

// Loop counts go down by one per pass, so this stands for a loop without a given end.
constexpr std::int32_t NO_LIMIT = 2147483647;

// Opens a block; returns false when the block lies in a skipped region.
bool open_block(KexState& st, char kind) {
    // Each block puts two items on the control stack: the skip state outside it, then its kind.
    // This happens in skipped regions too, so that nested end commands still find their partner.
    push_control(st, st.skip ? 1 : 0);
    push_control(st, static_cast<unsigned char>(kind));
    if (st.skip) {
        // The arguments are thrown away unread; a condition in a skipped region is never
        // evaluated.
        take_rest_of_command(st);
        return false;
    }
    return true;
}

// Reads a condition: returns the reading status and sets the truth value.
Status eval_condition(KexState& st, const std::string& prompt, bool& truth) {
    truth = false;
    std::string first;
    Status s = get_word(st, prompt, first, KEX_LINE, false);
    if (s < 0 || s == S_NOTHING) return s;
    if (first[0] != '=' && first[0] != '!') {
        std::string rest;
        get_rest(st, "", rest, KEX_LINE, false);
        // get_word stops at a blank, so "n > 3" arrives as "n" and "> 3" and is joined again.
        const std::string expr = rest.empty() ? first : first + " " + rest;
        double r = 0;
        std::int32_t i = 0;
        s = evaluate_text(st, expr, r, i);
        if (s < 0) return s;
        if (s & static_cast<Status>(B_NUMBER_EXPECTED)) return st_err(B_NUMBER_EXPECTED);
        // A fraction alone is no error, so 0.5 is true. Only together with a size above 2147483648
        // does the bit make the condition fail.
        if ((s & static_cast<Status>(B_NOT_WHOLE)) && std::fabs(r) > 2147483648.0) return st_err(B_NUMERICAL);
        truth = r != 0;
        return 0;
    }
    const bool negate = first[0] == '!';
    std::string option = first.substr(1);
    // The option may stand apart from its sign, as in "= E name".
    if (option.empty()) get_word(st, "", option, KEX_LINE, false);
    // The result is the position in this list, counted from 1: Exist is 1 and String 7. Changing
    // the order means changing the numbers below.
    const int which = match_keyword(option, "Exist/D/I/F/C/Var/String");
    if (which <= 0) raise_error(st, "error in option");
    bool result = false;
    if (which == 7) {
        std::string a, b;
        get_word(st, "s1:", a, KEX_LINE, false);
        get_word(st, "s2:", b, KEX_LINE, false);
        if (a.empty() || b.empty()) raise_error(st, "missing string");
        result = a == b;
    } else {
        std::string name;
        get_rest(st, "", name, KEX_LINE, false);
        const std::size_t e = name.find(' ');
        if (e != std::string::npos) name.resize(e);
        const VarPtr v = name.empty() ? nullptr : find_variable(st, var_name_key(name));
        // The type tests are false for an unknown variable, so with '!' they are true for it.
        switch (which) {
            case 1: result = v != nullptr; break;
            case 2: result = v && v->type == 'd'; break;
            case 3: result = v && v->type == 'i'; break;
            case 4: result = v && v->type == 'f'; break;
            case 5: result = v && v->type == 'c'; break;
            default: result = false; break;
        }
    }
    truth = negate ? !result : result;
    return 0;
}

void while_pass(KexState& st) {
    if (!open_block(st, 'w')) return;
    // The read position is saved before the condition is read. When close_loop restores it, the
    // next pass reads and evaluates the same condition again.
    push_context(st);
    bool truth = false;
    const Status s = eval_condition(st, "condition:", truth);
    if (s < 0) {
        print_text(st, "error in \"while  condition\"");
        new_line(st);
        report_status(st, s);
    }
    if (s == S_NOTHING) raise_error(st, "while: no default allowed");
    st.skip = !truth;
}

void push_loop(KexState& st, std::int32_t count, const VarPtr& index) {
    // Count and index must be in cur before push_context saves it, because do_endrep and do_enddo
    // read them back after close_loop has restored that context. With a count of 2 the body runs
    // at 2 and 1; at 0 it is read once more in skip mode, and its end command then drops the
    // context.
    st.cur.loop_count = count;
    st.cur.loop_var = index;
    push_context(st);
    st.skip = count <= 0;
}

// Closes a loop; returns true when a next pass is to be opened.
bool close_loop(KexState& st, char kind, const char* opener) {
    const unsigned char top = pop_control(st);
    if (top != static_cast<unsigned char>(kind)) {
        // The item goes back first, so the error leaves the stack as it was.
        push_control(st, top);
        raise_error(st, format("end%c without corresponding %s", kind, opener));
    }
    // The block's own skip state must be kept before the outer one replaces it. If the outer
    // region is skipped, open_block returned early and no context was saved, so there is none to
    // remove. If only this block was skipped, the loop is over and its context is dropped without
    // jumping back.
    const bool own = st.skip;
    st.skip = pop_control(st) != 0;
    if (st.skip) return false;
    if (own) {
        drop_context(st);
        return false;
    }
    pop_context(st);
    return true;
}

}  // namespace

int do_if(KexState& st, int) {
    if (!open_block(st, 'i')) return 0;
    bool truth = false;
    const Status s = eval_condition(st, "condition:", truth);
    if (s < 0) {
        status_text(st, s);
        raise_error(st, "error in \"if condition\"");
    }
    if (s == S_NOTHING) raise_error(st, "no default allowed");
    st.skip = !truth;
    return 0;
}

int do_endif(KexState& st, int) {
    const unsigned char top = pop_control(st);
    if (top != 'i') {
        push_control(st, top);
        raise_error(st, "endif without corresponding if");
    }
    // Restores the state from before the if, so an endif inside a skipped region does not end the
    // skipping.
    st.skip = pop_control(st) != 0;
    return 0;
}

int do_while(KexState& st, int) {
    while_pass(st);
    return 0;
}

int do_endwhile(KexState& st, int) {
    if (close_loop(st, 'w', "while")) while_pass(st);
    return 0;
}

int do_repeat(KexState& st, int) {
    if (!open_block(st, 'r')) return 0;
    std::int32_t count = 0;
    const Status s = get_int(st, "count:", count, false);
    if (s == S_NOTHING) count = NO_LIMIT;
    push_loop(st, count, nullptr);
    return 0;
}

int do_endrep(KexState& st, int) {
    if (!close_loop(st, 'r', "repeat")) return 0;
    // close_loop took both items off the stack; the next pass needs them again.
    push_control(st, st.skip ? 1 : 0);
    push_control(st, 'r');
    push_loop(st, st.cur.loop_count - 1, nullptr);
    return 0;
}

int do_do(KexState& st, int) {
    if (!open_block(st, 'd')) return 0;
    VarPtr index;
    std::string name;
    const Status vs = get_variable_argument(st, "index:", index, name, false);
    if (vs == S_NOTHING) raise_error(st, "DO: index variable missing");
    if (vs < 0) report_status(st, vs);
    if (index->count() != 1) raise_error(st, "array not allowed for index");
    if (index->type != 'i') raise_error(st, "index must be of type int");
    std::int32_t first = 0, last = 0;
    if (get_int(st, "first:", first, false) == S_NOTHING) raise_error(st, "default not allowed");
    const Status ls = get_int(st, "last:", last, false);
    // Computed in 64 bits, since last - first can exceed 32. From 2 to 5 gives 4 passes; from 5 to
    // 2 gives -2 and the body is skipped.
    const std::int64_t count = ls == S_NOTHING ? NO_LIMIT : static_cast<std::int64_t>(last) - first + 1;
    // Set even when no pass follows, so the index then holds first.
    index->set(0, first);
    push_loop(st, static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(count, NO_LIMIT), INT32_MIN)), index);
    return 0;
}

int do_enddo(KexState& st, int) {
    if (!close_loop(st, 'd', "do")) return 0;
    push_control(st, st.skip ? 1 : 0);
    push_control(st, 'd');
    // The shared pointer keeps a wiped record alive, so only the search in the variable list shows
    // whether it is still in use.
    const VarPtr index = st.cur.loop_var;
    // The index may have been wiped or declared anew inside the loop.
    if (!index || index->type != 'i' || index->count() != 1 || !var_in_list(st, index))
        raise_error(st, "index corrupted");
    // The index moves on after the last pass as well: a loop from 1 to 3 leaves it at 4.
    const double next = index->get(0) + 1;
    index->set(0, next);
    push_loop(st, st.cur.loop_count - 1, index);
    return 0;
}

}  // namespace kex
