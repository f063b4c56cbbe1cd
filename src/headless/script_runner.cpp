/*
 * Turns script lines into calls on a headless game. run() feeds each line to execute(), which cuts
 * off the command word, finds its handler in a table and passes it the rest twice, split into
 * words and as raw text. Handlers convert their words with the parse functions, which throw
 * ScriptError on bad input, and run() reports the failing line and stops. The constructor fills
 * the table with the built-in commands; addCommand() can extend it later.
 */
#include "headless/script_runner.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "headless/headless_game.h"
#include "headless/state_dump.h"
#include "platform/controller.h"
#include "platform/float_text.h"
#include "platform/slider.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// A run of a script is for minutes of play, not days; this keeps a typo from hanging it.
constexpr long kMaxFrames = 10'000'000;

// Runs of blanks and tabs count as one separator, and trailing ones yield no empty word: "a \t b "
// gives a and b. There is no quoting, so a word cannot contain a blank.
std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t') {
            ++j;
        }
        if (j > i) {
            words.emplace_back(text.substr(i, j - i));
        }
        i = j;
    }
    return words;
}

// Both bounds are inclusive, so equal bounds demand exactly that many words.
void expectArgs(const std::vector<std::string>& args, std::size_t min, std::size_t max,
                const char* usage) {
    if (args.size() < min || args.size() > max) {
        throw ScriptError(std::string("usage: ") + usage);
    }
}

}  // namespace

int parseInt(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be used up: from_chars stops at the x of `12x`, leaving ptr short of
    // end, and 2147483648 sets a range error in ec. A leading plus sign is refused too.
    if (ec != std::errc() || ptr != end || word.empty()) {
        throw ScriptError("not a 32-bit integer: '" + std::string(word) + "'");
    }
    return value;
}

long parseCount(std::string_view word) {
    long value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // A minus sign parses, as the type is signed, and the range test then refuses it; 0 and the
    // limit itself are accepted.
    if (ec != std::errc() || ptr != end || word.empty() || value < 0 || value > kMaxFrames) {
        throw ScriptError("not a count from 0 to " + std::to_string(kMaxFrames) + ": '" +
                          std::string(word) + "'");
    }
    return value;
}

double parseSeconds(std::string_view word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = readNumber(word.data(), end, value);
    // NaN compares false with both bounds, so the isfinite test is what refuses it. The upper
    // limit is counted in frames: 10,000,000 at 60 a second allows about 166,666 seconds.
    if (ec != std::errc() || ptr != end || word.empty() || !std::isfinite(value) || value < 0.0 ||
        value * HeadlessGame::kFramesPerSecond > static_cast<double>(kMaxFrames)) {
        throw ScriptError("not a number of seconds: '" + std::string(word) + "'");
    }
    return value;
}

// Unlike parseSeconds(), this accepts negative values and sets no limit beyond being finite.
float parseFloat(std::string_view word) {
    float value = 0.0F;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = readNumber(word.data(), end, value);
    if (ec != std::errc() || ptr != end || word.empty() || !std::isfinite(value)) {
        throw ScriptError("not a finite number: '" + std::string(word) + "'");
    }
    return value;
}

// The match is exact and case matters: `True` and `yes` are refused.
bool parseBool(std::string_view word) {
    if (word == "true" || word == "1") {
        return true;
    }
    if (word == "false" || word == "0") {
        return false;
    }
    throw ScriptError("not true or false: '" + std::string(word) + "'");
}

ScriptRunner::ScriptRunner(HeadlessGame& game, std::ostream& out) : game_(game), out_(out) {
    installCommands();
}

void ScriptRunner::addCommand(std::string name, Handler handler) {
    // Assigning through operator[] replaces an existing handler of the same name, so a caller can
    // override a built-in command after construction.
    commands_[std::move(name)] = std::move(handler);
}

void ScriptRunner::execute(std::string_view line) {
    // Leading blanks and a trailing carriage return are not part of the command.
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.empty() || line.front() == '#') {
        return;
    }
    // For `set a 1` the command is `set` and the rest is `a 1`. With no blank, space is npos: the
    // command is the whole line and the rest stays empty. Just one blank is dropped here, so the
    // rest may begin with more.
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, space);
    std::string_view rest =
        space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);

    auto it = commands_.find(command);
    if (it == commands_.end()) {
        throw ScriptError("unknown command '" + std::string(command) + "'");
    }
    // Only `store` keeps its text as it stands; elsewhere '#' starts a comment.
    std::string_view words = rest;
    if (command != "store") {
        if (const std::size_t hash = words.find('#'); hash != std::string_view::npos) {
            words = words.substr(0, hash);
        }
    }
    it->second(splitWords(words), rest);

    // The random source records a fault instead of ending the handler, so it is looked for once
    // the handler returns. The message is copied before clearFault(), and clearing keeps the same
    // fault from failing the next command as well.
    if (const auto& fault = game_.random().fault()) {
        const std::string message = *fault;
        game_.random().clearFault();
        throw ScriptError(message);
    }
}

// Returns 0 when the input ends and 2 at the first line that fails; the lines after it are not
// run. Catching std::exception also covers the std::invalid_argument that an unknown object name
// throws. Line numbers count from 1 and include blank and comment lines.
int ScriptRunner::run(std::istream& in, std::string_view sourceName, std::ostream& errors) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        try {
            execute(line);
        } catch (const std::exception& e) {
            errors << sourceName << ":" << number << ": " << e.what() << "\n  " << line << "\n";
            return 2;
        }
    }
    return 0;
}

void ScriptRunner::installCommands() {
    using Args = std::vector<std::string>;
    // Most handlers capture this reference and `dump` captures the runner, so the game must
    // outlive the handlers' use and the runner must stay at its address.
    HeadlessGame& game = game_;
    addCommand("frames", [&game](const Args& args, std::string_view) {
        expectArgs(args, 1, 1, "frames N");
        game.frames(parseCount(args[0]));
    });
    addCommand("wait", [&game](const Args& args, std::string_view) {
        expectArgs(args, 1, 1, "wait SECONDS");
        game.wait(parseSeconds(args[0]));
    });
    addCommand("call", [&game](const Args& args, std::string_view) {
        expectArgs(args, 1, 2, "call [CLASS.]OPERATION [INT]");
        std::string_view target = args[0];
        std::string_view className = "MenuScript";
        // `call A.b` splits at the first dot into class A and operation b; without a dot the class
        // stays MenuScript.
        if (const std::size_t dot = target.find('.'); dot != std::string_view::npos) {
            className = target.substr(0, dot);
            target = target.substr(dot + 1);
        }
        Controller* controller = nullptr;
        // The first controller of that class in the scene's order is used; later ones of the same
        // class cannot be reached.
        for (Controller* c : game.scene().controllers()) {
            if (c->className() == className) {
                controller = c;
                break;
            }
        }
        if (controller == nullptr) {
            throw ScriptError("no controller of class '" + std::string(className) + "'");
        }
        for (const Operation& op : controller->operations()) {
            if (op.name != target) {
                continue;
            }
            // An argument must be given exactly when the operation takes one. The first operation
            // with the name decides, so a mismatch is an error, not a reason to search on.
            if (op.takesInt != (args.size() == 2)) {
                throw ScriptError(std::string(op.name) +
                                  (op.takesInt ? " takes one int argument" : " takes no argument"));
            }
            const int value = args.size() == 2 ? parseInt(args[1]) : 0;
            // As a scene control calls it: an exception is the engine's to log.
            game.engine().guarded(args[0], [&op, value] { op.run(value); });
            return;
        }
        throw ScriptError(std::string(className) + " has no operation '" + std::string(target) +
                          "'");
    });
    addCommand("click", [&game](const Args& args, std::string_view) {
        expectArgs(args, 1, 1, "click NAME");
        const ClickResult result = game.click(args[0]);
        // A tap that did not take is an error, so a script cannot run on as if it had.
        if (result != ClickResult::Clicked) {
            throw ScriptError("cannot click " + args[0] + ": it " + std::string(describe(result)));
        }
    });
    addCommand("set", [&game](const Args& args, std::string_view) {
        expectArgs(args, 2, 2, "set FIELD VALUE");
        for (const auto& field : MenuScript::stateFields()) {
            if (field.name != args[0]) {
                continue;
            }
            // A private field is found but refused with its own message, which tells it apart from
            // a misspelt name.
            if (!field.isPublic) {
                throw ScriptError(args[0] + " is not a public field");
            }
            MenuScript& menu = game.menu();
            // The variant holds member pointers of different types, and the type of the one
            // visited picks the parser at compile time. Parsing comes before the assignment, so a
            // bad value leaves the field as it was.
            std::visit(
                [&](auto member) {
                    using T = std::remove_reference_t<decltype(menu.*member)>;
                    if constexpr (std::is_same_v<T, int>) {
                        menu.*member = parseInt(args[1]);
                    } else if constexpr (std::is_same_v<T, bool>) {
                        menu.*member = parseBool(args[1]);
                    } else {
                        menu.*member = parseFloat(args[1]);
                    }
                },
                field.ref);
            return;
        }
        throw ScriptError("MenuScript has no field '" + args[0] + "'");
    });
    addCommand("show", [&game](const Args& args, std::string_view) {
        expectArgs(args, 1, 1, "show NAME");
        game.object(args[0]).setShown(true);
    });
    addCommand("hide", [&game](const Args& args, std::string_view) {
        expectArgs(args, 1, 1, "hide NAME");
        game.object(args[0]).setShown(false);
    });
    addCommand("slide", [&game](const Args& args, std::string_view) {
        expectArgs(args, 2, 2, "slide NAME VALUE");
        auto* slider = game.object(args[0]).get<Slider>();
        if (slider == nullptr) {
            throw ScriptError(args[0] + " has no slider");
        }
        slider->setValue(parseFloat(args[1]));
    });
    addCommand("rolls", [&game](const Args& args, std::string_view) {
        if (args.empty()) {
            throw ScriptError("usage: rolls V...");
        }
        // Values are queued one by one: in `rolls 3 x` the 3 is already queued when x is refused.
        for (const auto& word : args) {
            game.random().queue(parseInt(word));
        }
    });
    addCommand("store", [&game](const Args& args, std::string_view rest) {
        if (args.empty()) {
            throw ScriptError("usage: store KEY TEXT");
        }
        // The key is the first word; the text is everything after the one blank that
        // follows it, exactly as written.
        std::size_t start = 0;
        while (start < rest.size() && (rest[start] == ' ' || rest[start] == '\t')) {
            ++start;
        }
        // Cut from the raw text, since the split words have lost their spacing. With rest ` k  a
        // b`, start is 1 and the key one long, so afterKey is `  a b` and the text ` a b`. A key
        // alone stores an empty text.
        const std::string_view afterKey = rest.substr(start + args[0].size());
        const std::string_view text = afterKey.empty() ? afterKey : afterKey.substr(1);
        game.store().setString(args[0], std::string(text));
    });
    addCommand("pause", [&game](const Args& args, std::string_view) {
        expectArgs(args, 0, 0, "pause");
        game.pause();
    });
    addCommand("restart", [&game](const Args& args, std::string_view) {
        expectArgs(args, 0, 0, "restart");
        // Ends the run that owns the engine and services, which is why the handlers here ask the
        // game for its parts on each call.
        game.restart();
    });
    addCommand("dump", [this](const Args& args, std::string_view) {
        expectArgs(args, 0, 0, "dump");
        out_ << dumpState(game_) << '\n';
        // Flushed at once, so the dump is out before a later line can fail and write to the error
        // stream.
        out_.flush();
    });
}

}  // namespace ww
