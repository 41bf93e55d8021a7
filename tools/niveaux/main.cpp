/*
 * Runs the level tool on the arguments after the program name.
 */
#include "Commandes.h"

#include <iostream>

int main(int argc, char** argv) {
    return zorvane::ExecuteOutilNiveaux(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                        std::cerr);
}
