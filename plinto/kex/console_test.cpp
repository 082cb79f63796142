// Runs scripts and keyboard input through the real plintoconsole.
#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <thread>

#include "kex/test_support.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace console_test {

namespace {

using kex_test::Scratch;

// One run of the program and what it must show. Rows fill the fields by position, so a new field
// belongs at the end with a default, or the existing rows shift.
struct ConsoleCase {
    const char* name;
    std::vector<std::string> args;
    std::string keyboard;
    std::vector<std::string> expect;      // in this order
    std::vector<std::string> absent = {};  // nowhere in the output
    // The exit status keeps only eight bits, so a run that ends with exit(-1) is seen here as 255.
    int status = 0;
    std::map<std::string, std::string> files = {};
    std::map<std::string, std::string> env = {};
};

// A failed check does not stop the loop, so one bad row still lets the rows after it run.
void run_cases(const std::vector<ConsoleCase>& cases) {
    for (const auto& c : cases) {
        // A new folder for each case, so that scripts and logs of one row cannot be found by the
        // next.
        Scratch s;
        for (const auto& [name, content] : c.files) s.write(name, content);
        const auto r = s.run(c.args, c.keyboard, c.env);
        std::string missing;
        EXPECT_TRUE(kex_test::in_order(r.out, c.expect, &missing))
            << c.name << ": missing \"" << missing << "\" in\n" << r.out;
        for (const auto& a : c.absent)
            EXPECT_EQ(r.out.find(a), std::string::npos) << c.name << ": unexpected \"" << a << "\" in\n" << r.out;
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.out;
    }
}

// Last line of a run that ends on an error. Rows that expect it also expect status 255; a
// complaint without it, such as "can't continue", leaves the status at 0.
const std::string FATAL_END = "plintoconsole exit(-1)";

// The capitals of a command name are its shortest form. "ver" reaches VERsion, but "vern" fits
// neither VERsion nor the fully capital VERNUM and ends the run.
TEST(Console, CommandsAreFoundByTheirMinimumAbbreviation) {
    // Where only a word's meaning is tested, the command's own complaint is proof enough that it
    // was found: "Geef eerst commando PRESENT" can come only after VERNUM was recognised.
    run_cases({
        {"lijn", {}, "lijn A\n", {"Waarschuwing!! in plinto.ini geen parenfile opgegeven voor lijn A"}},
        {"ses", {}, "ses 1\n", {"Geef eerst commando's LIJN en PAREN", FATAL_END}, {}, 255},
        {"PAREN", {}, "PAREN x\n", {"geef eerst commando LIJN", FATAL_END}, {}, 255},
        {"VERNUM in full", {}, "vernum\n", {"Geef eerst commando PRESENT", FATAL_END}, {}, 255},
        {"vern is too short for VERNUM", {}, "vern\n", {"unknown command: vern"}, {}, 255},
        {"LIJNA is longer than LIJN", {}, "LIJNA\n", {"unknown command: LIJNA", FATAL_END}, {"LIJN:"}, 255},
        {"pr is PRint", {}, "pr hello world\n", {"plintoconsole>hello world\n"}},
        {"c is Continue", {}, "c\n", {"can't continue"}},
        {"ex is EXit, not EXPort", {}, "ex\nPRint still here\n", {"still here"}, {"EXPort"}},
        {"ver is VERsion", {}, "ver\n", {"plintoconsole>Plinto 3.90  sep. 2019  __  compiled at "}},
        {"s finds nothing", {}, "s\n", {"unknown command: s"}, {}, 255},
        {"unknown word, caret under it", {}, "PRint a; bogus x\n",
         {"PRint a; bogus x\n", "..........^     unknown command: bogus", "###Message: Plinto (consoleversie)",
          "rapporteer deze fout svp\nplintoconsole wordt voortijdig afgesloten", FATAL_END},
         {}, 255},
        {"input left unread", {}, "VERsion 600\n", {"warning, input skipped: 600"}},
        {"bang shows settings", {}, "PRint remembered\nPRint!\nTYPE!\n",
         {"text: remembered", "Spectrum \nFirst 0\nLast 99\nSuppr 0\nSign \nNoise 0\nDestination \n"}},
    });
}

// The options are turned into one command line that the History command shows afterwards. Its
// order is fixed by the program and not by the options: -p, -f, -r still gives LOG, INI, LOAD,
// IMPORT.
TEST(Console, StartLineFromTheOptions) {
    // The label "####part" opens a section of lib.pro, which RUN part can reach only after -r has
    // named lib as the run file.
    const std::map<std::string, std::string> files = {
        {"s.pro", "PRint in script\n"},
        {"lib.pro", "####part\nPRint from lib\n"},
    };
    // With -q the keyboard text must stay unread, hence "never" among the absent texts; with -p
    // the prompt follows the script. The large -v value is 2^32 + 2: cut to 32 bits it would
    // become 2, a valid level, so it has to be refused before any narrowing.
    run_cases({
        {"no options waits at the prompt", {}, "History;\n", {"file plinto.ini niet gevonden", "plintoconsole>INI;\n"}},
        {"-p keeps the prompt", {"-p", "s.pro", "-f", "l.log", "-r", "lib"}, "History;\n",
         {"in script", "plintoconsole>LOG l.log;INI;LOAD -r lib;IMPORT s.pro;\n"}, {"quitting"}, 0, files},
        {"-q quits after the script", {"-f", "l.log", "-q", "s.pro"}, "PRint never\n",
         {"LOG ON", "in script", " ... program ", " quitting ...\n\n"}, {"never"}, 0, files},
        {"-r names the run file", {"-r", "lib", "-p", "s.pro"}, "RUN part\n", {"in script", "from lib"}, {}, 0, files},
        {"-v needs a number", {"-v", "abc", "-q", "s.pro"}, "",
         {"option v requires a numerical argument\n"}, {"Plinto 3.90", "in script", "INIt"}, 255, files},
        {"-v with a number", {"-v2", "-q", "s.pro"}, "", {"in script"}, {}, 0, files},
        {"-v beyond any integer", {"-v", "4294967298", "-q", "s.pro"}, "",
         {"option v requires a numerical argument\n"}, {"in script"}, 255, files},
        {"unknown option", {"-x", "-q", "s.pro"}, "", {"option x ignored\n", "in script"}, {}, 0, files},
        {"-h", {"-h"}, "PRint never\n", {"call : ", " [options]\noptions:\n -v m: verbose niveau 0,1,2\n"}, {"never", "INIt"}, 0},
        {"missing script", {"-q", "nope.pro"}, "", {"file nope.pro not found", FATAL_END}, {}, 255},
    });
}

// HELp about a command without a help file beside the program says so and lists the
// commands; the console goes on (before, it ended with "rapporteer deze fout" and 255). With
// the file, the command's section is printed.
TEST(Console, HelpZonderHelpbestandGaatDoor) {
    // A line of four asterisks and a name opens a section of the help file. The second section is
    // there to show that printing stops at the next such line.
    const std::map<std::string, std::string> hulp = {
        {"help/kex.hlp", "EXTRA\n****SLEEP\nSLEEP [seconden]: wacht even.\n****TIMe\nTIMe: de klok.\n"}};
    // The message about the missing file is matched in two pieces, so the folder printed between
    // the quote and help/kex.hlp may be anything.
    run_cases({
        {"no help file", {}, "help sleep\nPRint verder\n",
         {"Er is geen helpbestand '", "help/kex.hlp': geen hulptekst over 'sleep'. De commando's zijn:\n", "SLEEP", "verder"},
         {"rapporteer deze fout", "file not found"}, 0},
        {"with the help file", {}, "help sleep\nPRint verder\n", {"SLEEP [seconden]: wacht even.\n", "verder"},
         {"TIMe: de klok.", "geen helpbestand"}, 0, hulp},
    });
}

// Blocks are typed on one line or over several, and errors in their nesting or index must end the
// run with 255.
TEST(Console, FlowControlBlocks) {
    // After DO k 1 3 the index is 4, one past the last, while DO k 3 1 runs nothing and leaves 3.
    // Skipping a false IF has to count inner IFs, or the inner ENDIF would end it and print
    // "outer". It must also step over arguments: the "do" in "PRint do" opens no block, and the
    // unknown word "bogus" is not looked up. WHile 0 at the keyboard searches for its ENDWhile
    // until the input ends.
    run_cases({
        {"DO leaves the index behind the last", {}, "INT k\nDO k 1 3; PRint k=$(k); ENDDo\nPRINTX k\n",
         {"k=1 \nk=2 \nk=3 \n", "k= 4\n"}},
        {"DO backwards runs no pass", {}, "INT k\nDO k 3 1; PRint pass; ENDDo\nPRINTX k\n", {"k= 3"}, {"pass"}},
        {"REPeat counts", {}, "REPeat 3; PRint r; ENDRep\nREPeat 0; PRint zero; ENDRep\nREPeat -1; PRint neg; ENDRep\n",
         {"r\nr\nr\n"}, {"zero", "neg", "r\nr\nr\nr"}},
        {"WHile re-reads its condition", {}, "INT i\nWHile i < 3; PRint w$(i); i += 1; ENDWhile\n",
         {"w0 \nw1 \nw2 \n"}, {"w3"}},
        {"nested IF in a false IF", {}, "IF 0; IF 1; PRint inner; ENDIF; PRint outer; ENDIF; PRint after\n",
         {"after"}, {"inner", "outer"}},
        {"skipped commands take their arguments along", {}, "IF 0; PRint do; bogus; ENDIF; PRint ok\n", {"ok"}, {"unknown"}},
        {"variable tests", {}, "INT total\nIF =E total; PRint exists; ENDIF\nIF !I nothere; PRint noint; ENDIF\n"
                               "IF !D total; PRint notdouble; ENDIF\nIF =S abc abc; PRint same; ENDIF\n",
         {"exists", "noint", "notdouble", "same"}},
        {"ENDIF without IF", {}, "ENDIF\n", {"endif without corresponding if"}, {}, 255},
        {"ENDRep closing a DO", {}, "INT k; DO k 1 2; ENDRep\n", {"endr without corresponding repeat"}, {}, 255},
        {"DO with a double index", {}, "DOUBLE d; DO d 1 2; ENDDo\n", {"index must be of type int"}, {}, 255},
        {"DO with an array index", {}, "INT a[3]; DO a 1 2; ENDDo\n", {"array not allowed for index"}, {}, 255},
        {"WHile open at the keyboard", {}, "WHile 0\n", {"missing endwhile"}, {}, 255},
        {"IF without condition", {}, "IF;\n", {"no default allowed"}, {}, 255},
        {"index wiped inside the loop", {}, "INT k\nDO k 1 3; WIPE k; ENDDo\n", {"index corrupted"}, {}, 255},
    });
}

// Variables belong to the level of the script that makes them and go when it ends, unless -g or
// KEep moves them to a lasting level.
TEST(Console, VariablesLevelsAndKeep) {
    // In shadow.pro x hides the x of the caller, g is made global and loc is an ordinary local, so
    // that the three fates can be compared after the return.
    const std::map<std::string, std::string> files = {
        {"shadow.pro", "INT x=2\nPRINTX x\nINT -g g=9\nINT loc=1\n"},
        {"keepp.pro", "INT x=3\nKEep -p x\n"},
        {"keepconflict.pro", "INT x=3\nKEep -p x\n"},
    };
    // A name is cut to eight characters, so scorelimit and scorelim are one variable. A start
    // value goes to the first element only: v[4] stays 0, and with k at 4 the sum is 4. CHAR
    // s[3]=hello keeps "he", because the third place is needed for the end of the text; SPRint
    // into too small a text is fatal instead. A KEep conflict aborts only that command, so "next"
    // still appears and the status is 0.
    run_cases({
        {"script variables shadow and vanish", {}, "INT x=1\nLGO shadow\nPRINTX x\nPRINTX g\nIF !E loc; PRint gone; ENDIF\n",
         {"x= 2\n", "x= 1\n", "g= 9\n", "gone"}, {}, 0, files},
        {"KEep -p lowers to permanent", {}, "LGO keepp\nPRINTX x\nWIPE x\nPRINTX x\nWIPE -P x\nIF !E x; PRint deleted; ENDIF\n",
         {"x= 3\n", "Warning! unable to delete x", "x= 3\n", "deleted"}, {}, 0, files},
        {"KEep conflict with a global", {}, "INT x=1\nLGO keepconflict\nPRint next\n",
         {"---> keep x:", "keep command aborted at x", "next"}, {}, 0, files},
        {"names are cut at 8", {}, "INT scorelimit=3\nPRINTX scorelim\n", {"scorelim= 3"}},
        {"bad names stop", {}, "INT 1x\n", {"bad variable name!", "error in setvar i"}, {}, 255},
        {"redeclaring with another type", {}, "INT v\nDOUBLE v\n", {"---> v, of different type or size, exists already!", "error in setvar d"}, {}, 255},
        {"subscript must be whole", {}, "INT k[2.5]\n", {"subscript not integer", "error in setvar i"}, {}, 255},
        {"arrays and scalars", {}, "DOUBLE v[5]=2\nINT k[0]=4\nPRINTX v[4]+k\n", {"v[4]+k= 4"}},
        {"alias runs its text", {}, "ALIAS go PRint hello; PRint bye\ngo\n", {"hello\nbye\n"}},
        {"text longer than declared keeps its end", {}, "CHAR s[3]=hello\nPRint <$s>\n", {"<he>"}},
        {"SPRint truncation", {}, "CHAR s[4]\nSPRint s hello\n", {"text truncated"}, {}, 255},
        {"LIst preview", {}, "CHAR t[20]\nSPRint t one\nLIst\n", {"name  type  level   nelements", "         t    c        1         20   one"}},
        {"KEep -a protects", {}, "INT a1\nKEep -a\nWIPE a1\n", {"Warning! unable to delete a1"}},
        {"TESTfile leaves TESTF", {}, "TESTfile nothing.txt\nIF =S $TESTF nonx; PRint missing; ENDIF\n", {"missing"}},
    });
}

// Covers where scripts are looked for, how sections are cut out of a file, and what leaving a
// script does to open blocks.
TEST(Console, ScriptsAndSectionsAlongPropath) {
    // Both folders hold a plan.pro, so the printed text tells which one was taken. The last
    // section of lib.pro lacks a line end on purpose, and crlf.pro and those below it lie in
    // neither lib1 nor lib2.
    const std::map<std::string, std::string> files = {
        {"lib2/lib.pro", "####p1 first section\nPRint in p1\nINT y=7\n####p2\nPRint in p2\n####last\nPRint last line without end"},
        {"lib2/a.vvv", "PRint in a\nCALL p1\nCALL p1\n"},
        {"lib1/plan.pro", "PRint plan from lib1\n"},
        {"lib2/plan.pro", "PRint plan from lib2\n"},
        {"crlf.pro", "PRint one\r\nPRint two\r\n"},
        {"cr.pro", "PRint three\rPRint four\r"},
        {"empty.pro", ""},
        {"exitif.pro", "IF 1; EXit; ENDIF\nPRint not reached\n"},
        {"exitdo.pro", "INT k\nDO k 1 2; EXit; ENDDo\n"},
    };
    // Entries are separated by semicolons and tried from left to right.
    const std::map<std::string, std::string> env = {{"PROPATH", "lib1;lib2;"}};
    // CALL p1 stands twice in a.vvv and must print twice. EXit may leave an open IF, but inside DO
    // it ends the run. In the last case the alias deletes itself and then prints, so the text
    // being run has to outlive the variable it came from.
    run_cases({
        {"run file, sections, CALL once", {"-r", "lib"}, "LGO a.vvv\n", {"in a", "in p1", "in p1"}, {}, 0, files, env},
        {"first entry of the path wins", {}, "LGO plan\n", {"plan from lib1"}, {"lib2"}, 0, files, env},
        {"LGO -s loads one section", {}, "LGO lib -s p2\n", {"in p2"}, {"in p1"}, 0, files, env},
        {"last section without a line end", {}, "LGO lib -s last\n", {"last line without end"}, {}, 0, files, env},
        {"LGO -l lists labels", {}, "LGO -l lib\n", {"####p1 first section\n####p2\n####last\n"}, {"in p1"}, 0, files, env},
        {"missing label", {}, "LGO lib -s nope\n", {"label not found: ####nope"}, {}, 255, files, env},
        {"CR LF and CR line ends", {}, "LGO crlf\nLGO cr\n", {"one\ntwo\n", "three\nfour\n"}, {}, 0, files, env},
        {"empty file", {}, "LGO empty\n", {"empty file"}, {}, 255, files, env},
        {"script then the rest of the line", {}, "LGO plan;PRint after\n", {"plan from lib1\nafter"}, {}, 0, files, env},
        {"EXit inside IF leaves the script", {}, "LGO exitif\nPRint back\n", {"back"}, {"not reached"}, 0, files, env},
        {"EXit inside DO is fatal", {}, "LGO exitdo\n", {"illegal exit of kex program during do"}, {}, 255, files, env},
        {"LOad -q", {}, "LOad -q x\n", {"illegal option q"}, {}, 255, files, env},
        {"LGO without a file", {}, "LGO;\n", {"no file name given"}, {}, 255, files, env},
        {"LOad ! shows the names", {}, "LGO lib -s p2\nLOad !\n", {"File lib\nSubfile p2\nvarname \n"}, {}, 0, files, env},
        {"a loaded script runs by its name", {}, "LOad plan\nplan\n", {"plan from lib1"}, {}, 0, files, env},
        {"wiping the running script is harmless", {}, "ALIAS w WIPE w; PRint still running\nw\n", {"still running"}, {}, 0},
    });
}

// The log and the console are two separate outputs: SILENT mutes the console only, and the log
// takes CR LF where the console takes a bare LF.
TEST(Console, LogFileGetsCrLf) {
    Scratch s;
    // Text from before the run, which must still stand at the start of the log afterwards.
    s.write("old.log", "earlier\r\n");
    const auto r = s.run({"-f", "old.log"}, "PRint a\nSILENT y\nPRint hidden\nSILENT n\nLOG -\nPRint unlogged\n");
    EXPECT_EQ(r.status, 0);
    const std::string log = s.read("old.log");
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test for the beginning of the text.
    EXPECT_EQ(log.rfind("earlier\r\n", 0), 0u) << log;  // appended
    EXPECT_TRUE(kex_test::in_order(log, {" LOG ON\r\n", "plintoconsole>PRint a\r\na\r\n", "silent mode.\r\n", "hidden\r\n"})) << log;
    EXPECT_EQ(log.find("unlogged"), std::string::npos);
    // LOG - reports the closing on the console and leaves no closing line in the file.
    EXPECT_EQ(log.find(" LOG OFF"), std::string::npos);
    // A bare LF never reaches the log.
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i] == '\n') EXPECT_TRUE(i > 0 && log[i - 1] == '\r') << "bare LF at " << i;
    EXPECT_TRUE(kex_test::in_order(r.out, {"silent mode.\n", "log file old.log closed", "unlogged"}));
    EXPECT_EQ(r.out.find("hidden"), std::string::npos);
}

// On Linux /dev/full opens normally, but writing to it fails for lack of space, so the error comes
// while logging and not at the opening.
TEST(Console, FailingLogSwitchesItselfOff) {
    Scratch s;
    const auto r = s.run({"-f", "/dev/full"}, "PRint goes on\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(kex_test::in_order(r.out, {"LOGFILE ERROR! no more logging\n", "goes on"})) << r.out;
    // Looks again from one character past the first message: a second one would mean that the log
    // was not switched off after the first failure.
    EXPECT_EQ(r.out.find("LOGFILE ERROR", r.out.find("LOGFILE ERROR") + 1), std::string::npos);
}

// The ring keeps whole command lines, including the answers that were given at a prompt.
TEST(Console, HistoryRing) {
    std::string keyboard;
    // Seventy lines are more than the ring holds, which pushes out the start line INI; and PRint 0
    // to PRint 6.
    for (int i = 0; i < 70; ++i) keyboard += "PRint " + std::to_string(i) + "\n";
    keyboard += "History;\n";
    Scratch s;
    const auto r = s.run({}, keyboard);
    // 64 slots, the oldest never shown: the last 63 lines, PRint 7 to PRint 69.
    const std::string after = r.out.substr(r.out.find("plintoconsole>69\n"));
    // Only the text from the output of the last PRint onward is searched, so that what was printed
    // earlier cannot pass for a history line.
    EXPECT_TRUE(kex_test::in_order(after, {"PRint 7\nPRint 8\n", "PRint 69\n"})) << after;
    EXPECT_EQ(after.find("PRint 6\n"), std::string::npos) << after;
    EXPECT_EQ(after.find("INI;"), std::string::npos) << after;

    // A prompted answer is stored behind its command, so "PRint" and "answered" become one line.
    // Pressing Enter at the questions of TYPE stores the defaults: an array of three runs from 0
    // to 2, hence "0,2,,". After History - is answered with n, only the commas are stored.
    run_cases({
        {"prompted answers join their command", {}, "PRint\nanswered\nHistory;\n", {"text:", "\nPRint answered\n"}},
        {"defaults written in", {}, "INT a[3]\nTYPE a\n\n\n\nHistory;\n", {"\nTYPE a 0,2,,\n"}},
        {"defaults as marks", {}, "History -\nn\nINT a[3]\nTYPE a\n\n\n\nHistory;\n", {"\nTYPE a,,,,\n"}, {"TYPE a 0"}},
        {"history to a file", {}, "PRint x\nHistory h.txt\nSYStem cat h.txt\n", {"INI;\nPRint x\n"}},
    });
}

// LIst shows the newest variable first: with v0 to v19 made, the six on the first page are v19
// down to v14.
TEST(Console, PagingWithNlines) {
    std::string keyboard;
    for (int i = 0; i < 20; ++i) keyboard += "INT v" + std::to_string(i) + "\n";
    // The empty line answers the first question and asks for another page, the q answers the
    // second. Without the q, "PRint done" could be eaten as an answer.
    keyboard += "LIst\n\nq\nPRint done\n";
    Scratch s;
    const auto r = s.run({}, keyboard, {{"NLINES", "10"}});
    const std::string listing = r.out.substr(r.out.find("plintoconsole>\n address"));
    const std::size_t more = listing.find("- more -");
    // Stops the test here, because the page below is cut at this position.
    ASSERT_NE(more, std::string::npos) << listing;
    // Nine lines before the first question: the header with its empty lines
    // and six variables.
    const std::string page = listing.substr(0, more);
    EXPECT_NE(page.find("v14"), std::string::npos) << page;
    EXPECT_EQ(page.find("v13"), std::string::npos) << page;
    EXPECT_NE(listing.find("- more -", more + 1), std::string::npos);  // a second page, ended with q
    EXPECT_EQ(listing.find("Program"), std::string::npos) << listing;
    EXPECT_NE(r.out.find("done"), std::string::npos);
    // In a script nothing is asked.
    s.write("l.pro", "LIst\n");
    // Nine variables do not fit in five lines, so the same listing typed at the keyboard would be
    // paged; here it comes from the script l.pro, written to the same folder just before.
    const auto r2 = s.run({}, "INT a1;INT a2;INT a3;INT a4;INT a5;INT a6;INT a7;INT a8;INT a9\nLGO l\n", {{"NLINES", "5"}});
    EXPECT_EQ(r2.out.find("- more -"), std::string::npos) << r2.out;
}

// The array is shown ten elements to a row, with the index of the first element in front,
// right-aligned to the widest index.
TEST(Console, TypeAndNumberLayout) {
    // The semicolon after "TYPE a" ends the command, so the questions about the range take their
    // defaults and the 25 elements are shown as rows 0, 10 and 20.
    run_cases({
        {"TYPE of an int array", {}, "INT a[25]\nTYPE a;\n",
         {"[ 0]  0  0  0  0  0  0  0  0  0  0\n[10]  0", "\n[20]  0  0  0  0  0\n"}},
        {"TYPE takes one name", {}, "INT a\nINT b\nTYPE a b\n", {"warning, input skipped: b"}},
        {"RESET clears all", {}, "INT a=1\nINT b=2\nRESET a b\nPRINTX a+b\n", {"a+b= 0"}},
    });
}

// Quit, the end of the input and a fatal error are the three ways out here; the first two give
// status 0, the last 255.
TEST(Console, RunControl) {
    run_cases({
        {"Quit ends with 0", {}, "Quit\nPRint never\n", {" ... program ", " quitting ...\n\n"}, {"never"}, 0},
        {"end of keyboard input ends the run", {}, "PRint last line without end", {"last line without end"}},
        {"TRace echoes lines", {}, "TRace y\nPRint traced\n", {">PRint traced\ntraced"}},
        {"ERROR is fatal", {}, "ERROR whatever\n", {"\awrong!", FATAL_END}, {}, 255},
    });
}

// "PRint " is 6 characters, so 1017 x make a line of 1023, the longest that is allowed, and 1018
// make 1024. The longer line has to end the run with a message; split at the limit, its tail would
// be taken for a command of its own.
TEST(Console, ScriptLinesAreNeverCut) {
    run_cases({
        {"the longest line", {"-q", "s.pro"}, "", {std::string(1017, 'x') + "\n", "fits"}, {}, 0,
         {{"s.pro", "PRint " + std::string(1017, 'x') + "\nPRint fits\n"}}},
        {"one character more", {"-q", "s.pro"}, "", {"script line longer than 1023 characters: PRint xxx", FATAL_END},
         {"unknown command"}, 255, {{"s.pro", "PRint " + std::string(1018, 'x') + "PRint cut\n"}}},
    });
}

// File names as the seating program writes them: "\" separates folders and
// the letter case need not match the disk.
TEST(Console, FileNamesFromWindows) {
    // The tree on disk has mixed case, so a name in another case shows whether the spelling of the
    // disk is taken over.
    Scratch s;
    s.write("Schema/NBB/m8.txt", "8 7\n");
    const std::string d = s.dir().string();
    // Parts that exist take the spelling of the disk, and from the first missing part on the given
    // spelling stays. For R2, which is not there, only the separators change. A slash at the end
    // is kept.
    const struct {
        std::string name, path;
    } cases[] = {
        {d + "\\Schema\\NBB\\m8.txt", d + "/Schema/NBB/m8.txt"},
        {d + "/schema\\nbb/M8.TXT", d + "/Schema/NBB/m8.txt"},
        {d + "\\SCHEMA\\NBB\\new.txt", d + "/Schema/NBB/new.txt"},  // a new file keeps its own spelling
        {d + "\\R2\\B\\x.pro", d + "/R2/B/x.pro"},
        {"R2\\B\\x.pro", "R2/B/x.pro"},
        {d + "/Schema/", d + "/Schema/"},
    };
    for (const auto& c : cases) EXPECT_EQ(kex::os_path(c.name), c.path) << c.name;

    // The same translation seen from outside: for -q and for -f, where the log is a new file in an
    // existing folder. The second row also leaves out .pro, which the program adds itself.
    run_cases({
        {"a script in a folder", {"-q", "R2\\B\\x.pro"}, "", {"in the folder"}, {}, 0, {{"R2/B/x.pro", "PRint in the folder\n"}}},
        {"LOG into a folder", {"-f", "R2\\run.log", "-q", "R2\\B\\x"}, "", {" LOG ON", "in the folder"}, {"can't open"}, 0,
         {{"R2/B/x.pro", "PRint in the folder\n"}}},
    });
}

// Turning seconds into clock ticks must be limited beforehand: converting a double that does not
// fit into an integer is undefined in C++, and so is signed overflow in the addition.
TEST(Console, SleepIsHeldToWhatTheClockCanCount) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::seconds;
    // The point "late" lies ten seconds before the last one the clock has, so 5 seconds still fit
    // and 20 must stop at the end.
    const Clock::time_point now = Clock::now(), late = Clock::time_point::max() - seconds(10), end = Clock::time_point::max();
    // Zero, negative waits and NAN give the starting point, thus no wait. NAN needs its own row
    // because it compares false with any number, so a plain test for "less than zero" lets it
    // through.
    const struct {
        Clock::time_point from;
        double seconds;
        Clock::time_point until;
    } cases[] = {
        {now, 1.5, now + std::chrono::milliseconds(1500)},
        {now, 1e12, end},
        {now, 1e300, end},
        {now, HUGE_VAL, end},
        {late, 5, late + seconds(5)},
        {late, 20, end},
        {now, 0, now},
        {now, -1, now},
        {now, -1e300, now},
        {now, NAN, now},
    };
    for (const auto& c : cases) EXPECT_EQ(kex::sleep_deadline(c.from, c.seconds), c.until) << c.seconds;
}

// A wait longer than the clock can count lasts until Ctrl-C, which ends it
// as it ends any command.
TEST(Console, CtrlCEndsAnEndlessSleep) {
    using namespace std::chrono_literals;
    // Two lengths, both beyond the clock: 1e12 seconds is too long for 64-bit nanoseconds, which
    // end near 9.2e9 seconds, and 1e300 is far beyond any integer type.
    for (const char* seconds : {"1e12", "1e300"}) {
        Scratch s;
        s.write("s.pro", std::string("PRint sleeping\nSLEEP ") + seconds + "\nPRint after the sleep\n");
        // An empty file as keyboard input, so that the program cannot wait for or read from the
        // terminal of the test run.
        s.write(".stdin", "");
        const std::string out = (s.dir() / ".stdout").string();
        const pid_t pid = ::fork();
        // The child leaves with _exit when something fails, as a normal exit would run the exit
        // handlers and flush the buffers copied from the test program.
        if (pid == 0) {
            if (::chdir(s.dir().c_str()) != 0) _exit(120);
            // The output path is used after the change of folder, so it has to be absolute. Output
            // and errors share one open file and thereby one position, which keeps them from
            // overwriting each other.
            const int in = ::open(".stdin", O_RDONLY), o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(in, 0);
            ::dup2(o, 1);
            ::dup2(o, 2);
            ::execl(PLINTOCONSOLE_PATH, "plintoconsole", "-q", "s.pro", static_cast<char*>(nullptr));
            _exit(121);
        }
        // ends by itself within the time given, or is stopped
        auto ended = [&](std::chrono::milliseconds within, int& status) {
            // Polls without blocking and looks at least once. After true the child has been
            // collected and its number may be given out again, so pid must not be signalled or
            // waited for any more.
            const auto until = std::chrono::steady_clock::now() + within;
            do {
                if (::waitpid(pid, &status, WNOHANG) == pid) return true;
                std::this_thread::sleep_for(10ms);
            } while (std::chrono::steady_clock::now() < until);
            return false;
        };
        const auto until = std::chrono::steady_clock::now() + 10s;
        // The text in the output file shows that the script is running, so the signal does not
        // arrive while the program is still starting. After ten seconds the test goes on
        // regardless and the checks below report it.
        while (kex_test::read_file(out).find("sleeping\n") == std::string::npos && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        int status = 0;
        // This pause also gives the program time to get from PRint into SLEEP before it is
        // interrupted.
        const bool early = ended(200ms, status);
        EXPECT_FALSE(early) << seconds << ": the wait ended by itself\n" << kex_test::read_file(out);
        if (!early) {
            ::kill(pid, SIGINT);
            // A child that ignores the signal is killed and then collected with a blocking wait,
            // so that no process is left behind when the test moves on.
            if (!ended(5s, status)) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << seconds << ": Ctrl-C did not end the wait";
                continue;
            }
            // Asks for a normal exit with 0: a program simply killed by SIGINT would make
            // WIFEXITED false.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seconds << " " << status;
        }
        // The interrupt has to drop the rest of the script too, and not just cut the wait short.
        EXPECT_EQ(kex_test::read_file(out).find("after the sleep"), std::string::npos) << kex_test::read_file(out);
    }
}

}  // namespace

}  // namespace console_test
