/*
 * Checks the arguments, then walks the wanted chapters in English and after that in Chinese. Any
 * exception from a walk stops the whole run with a message, so pictures saved before it stay and
 * later ones are missing.
 */
#include "Chapters.h"
#include "platform/SystemInfo.h"
#include "support/Offscreen.h"

#include <iostream>

using namespace brix;

int main(int argc, char** argv)
{
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--version") {
        std::cout << "brix-tour " << linuxEdition().versionNumber.toStdString() << '\n';
        return EXIT_SUCCESS;
    }
    const bool help = first == "--help" || first == "-h";
    // `argv[2]` is read only when there are three arguments or more. The test below therefore
    // checks the count before it calls this.
    const auto isWanted = [&](const tour::Chapter& chapter) { return argc == 2 || chapter.name == argv[2]; };
    if (help || argc < 2 || argc > 3 || first.starts_with('-') ||
        std::ranges::none_of(tour::chapters, isWanted)) {
        (help ? std::cout : std::cerr)
            << "usage: brix-tour DIR [CHAPTER]\nSaves every screen as DIR/en/NAME.png and DIR/zh/NAME.png.\n";
        for (const tour::Chapter& chapter : tour::chapters)
            (help ? std::cout : std::cerr) << "  " << chapter.name << '\n';
        // A wrong call gives 2, which differs from the failure of a walk, and an unknown chapter
        // name counts as a wrong call.
        return help ? EXIT_SUCCESS : 2;
    }

    const test::Offscreen application;
    const QString directory = argv[1];
    try {
        // Both tours are built before the first chapter starts, so both directories are made at
        // once.
        for (const tour::Tour& walk : {tour::Tour(directory + "/en", Language::English),
                                       tour::Tour(directory + "/zh", Language::Chinese)}) {
            for (const tour::Chapter& chapter : tour::chapters) {
                if (isWanted(chapter))
                    chapter.walk(walk);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "brix-tour: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
