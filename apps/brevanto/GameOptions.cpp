/*
 * Declares the command line on a CLI11 app and binds each option to a field of the caller's
 * GameOptions, which must therefore outlive the parse. Ranges, exclusions and dependencies are
 * attached to the options themselves; the one rule that spans several alternatives runs as a
 * callback once parsing is complete.
 */
#include "apps/brevanto/GameOptions.h"

#include <cstdint>
#include <limits>

#include "ads/DeeplinkPayload.h"
#include "apps/common/CommandLineChecks.h"

namespace zentorra {
namespace {

// Turns a product's name into the number CLI11 reads an enumeration from.
CLI::Validator ProductName() {
    // Joined for the help and the error text: two names a and b read "a or b".
    std::string names;
    for (const auto& [name, product] : ProductNames())
        names += (names.empty() ? "" : " or ") + name;
    CLI::Validator check(
        [names](std::string& input) -> std::string {
            const auto found = ProductNames().find(input);
            // CLI11 takes a non-empty result as the error message and an empty one as acceptance.
            if (found == ProductNames().end()) return "'" + input + "' is no product: " + names;
            input = std::to_string(static_cast<int>(found->second));
            return {};
        },
        names);
    // A non-modifying validator works on a copy, so the number written into the input would be
    // lost and the enumeration would be read from the name.
    check.non_modifying(false);
    return check;
}

}  // namespace

void AddGameOptions(CLI::App& cli, GameOptions& options) {
    // Attached with transform() because check() would make the validator non-modifying.
    cli.add_option("--product", options.product, "The product to start (default: slots)")
        ->transform(ProductName());
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--seconds", options.seconds, "How long a headless run lasts, in game seconds")
        ->check(cli::InRange(0.0, GameOptions::kLongestSeconds));
    auto* screenshot =
        cli.add_option("--screenshot", options.screenshot,
                       "Render off-screen, write a PNG of the last frame to this file and exit")
            ->check(cli::NotEmpty("a file name"))
            ->excludes(headless);
    cli.add_option("--frames", options.frames, "How many frames a screenshot run renders")
        ->check(cli::InRange(1, GameOptions::kMostFrames))
        ->needs(screenshot);
    auto* machine = cli.add_option("--machine", options.machine,
                                   "Play this slot machine's screen directly (e.g. Tessel1)")
                        ->check(cli::NotEmpty("a machine name"));
    cli.add_option("--deeplink", options.deeplink,
                   "A deep link's action text (base64 of its JSON), read at start-up")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Measures the encoded text, before any decoding; a link of exactly the limit
                // still passes.
                return text.size() <= zentorra::DeeplinkLimits().maxTextBytes
                           ? std::string()
                           : std::string("the link is too long");
            },
            "TEXT"));
    auto* autoplay =
        cli.add_option("--autoplay", options.autoplay,
                       "Press spin this many times on the machine; without --machine, enter the "
                       "lobby's front machine, play and come back")
            ->check(cli::InRange(1, GameOptions::kMostAutoplaySpins));
    cli.add_option("--width", options.width, "The screen's width in pixels (default: 1280)")
        ->check(cli::InRange(GameOptions::kSmallestSide, GameOptions::kLargestSide));
    cli.add_option("--height", options.height, "The screen's height in pixels (default: 720)")
        ->check(cli::InRange(GameOptions::kSmallestSide, GameOptions::kLargestSide));
    auto* seed =
        cli.add_option("--seed", options.seed, "Seed every draw of the machine's spins")
            ->check(cli::InRange<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
    // A journey can't be combined with a screenshot or autoplay, but --machine, --headless and
    // --seed may accompany it.
    auto* script =
        cli.add_option("--script", options.script,
                       "Play the journey in this file line by line, then exit: 0 when every line "
                       "held, 3 when one failed, 2 when one cannot be read")
            ->check(cli::NotEmpty("a file name"))
            ->excludes(screenshot)
            ->excludes(autoplay);
#if defined(BREVANTO_DEBUG_TOOLS)
    cli.add_flag("--reels-debug", options.reelsDebug,
                 "Show the reels' debug overlay on the machine screen");
#endif
    // Without a machine to play there are no spins to seed.
    cli.parse_complete_callback([seed, machine, autoplay, script] {
        // needs() can't express this rule: it would demand all three options, and --script
        // excludes --autoplay. The counts tell whether an option was given at all, whatever its
        // value: --seed 7 alone is refused, while --seed 7 --autoplay 5 passes.
        if (seed->count() > 0 && machine->count() == 0 && autoplay->count() == 0 &&
            script->count() == 0) {
            throw CLI::ValidationError("--seed", "needs --machine, --autoplay or --script");
        }
    });
}

}  // namespace zentorra
