#include "app/app_main.h"

int main(int argc, char** argv) {
    return gm::run_gavelmoor(argc, argv);
}
