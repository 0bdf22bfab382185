#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/host/options.h"
#include "app/host/program.h"

int main(int argc, char** argv) {
  try {
    const auto options = sweetspot::ParseOptions({argv, argv + argc}, std::cout);
    return options ? sweetspot::RunProgram(*options) : EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "sweetspot: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
