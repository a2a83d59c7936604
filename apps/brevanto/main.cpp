#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App cli{"Brevanto: the social-casino game"};
    bool headless = false;
    cli.add_flag("--headless", headless, "Run without a window");
    CLI11_PARSE(cli, argc, argv);
    return 0;
}
