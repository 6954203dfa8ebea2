# Small helpers shared by every folder's CMakeLists.

# The Qt headers most of the game's windows and their tests include: precompiled once for the
# Qt libraries and once for the Qt tests, rather than parsed again for every file.
set(GM_QT_PCH_HEADERS <QApplication> <QWidget> <QLabel> <QPushButton> <QRadioButton> <QAction>
    <QMenuBar> <QMessageBox> <QPainter> <QImage> <QPixmap> <QTimer> <QPointer> <QKeyEvent>
    <QMouseEvent> <QString> <QStringList> <QFileInfo> <string> <vector> <memory> <functional>)

# gm_pch_host(NAME): an object library of one empty file, to build precompiled headers that
# other targets of the same flags take with target_precompile_headers(... REUSE_FROM NAME).
function(gm_pch_host name)
    set(host ${CMAKE_CURRENT_BINARY_DIR}/${name}_host.cpp)
    file(CONFIGURE OUTPUT ${host} CONTENT "// Builds the precompiled headers of ${name}.\n")
    add_library(${name} OBJECT ${host})
    # Position-independent like everything that links Qt, so that the flags agree.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# gm_rules_library(NAME SOURCES... [LINKS ...]): plain C++ rules; links no Qt, so the
# linker keeps widgets out of the game rules.
function(gm_rules_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# gm_qt_library(NAME SOURCES... [LINKS ...]): widgets and platform code.
function(gm_qt_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM gm_qt_pch)
endfunction()

# gm_test(NAME LABEL label [QT] [TIMEOUT s] SOURCES... LINKS...): a GoogleTest test registered
# with CTest as NAME under its area label. Its sources are compiled once, into the object
# library NAME (so that properties and definitions can still be given to NAME), and linked
# with the rest of the area into the area's one program, gm_tests_<label>, made by
# gm_test_programs(): one link per area rather than one per file. CTest runs that program
# with --gm_source=<file> for each of NAME's sources, so only NAME's own tests run, in its own
# build folder, with its own environment. Qt tests use offscreen.
function(gm_test name)
    cmake_parse_arguments(ARG "QT" "LABEL;TIMEOUT" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_LABEL)
        message(FATAL_ERROR "gm_test(${name}): every test needs a LABEL (its area)")
    endif()
    add_library(${name} OBJECT ${ARG_SOURCES})
    # Position-independent whether it links Qt (which asks for it) or not, as its precompiled
    # headers are: a header compiled with other code-model flags is not taken.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(ARG_QT)
        # Qt tests share a main that creates the application object (offscreen in CI).
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM gm_qt_test_pch)
        set_property(GLOBAL APPEND PROPERTY GM_TEST_QT_AREAS ${ARG_LABEL})
    else()
        target_precompile_headers(${name} REUSE_FROM gm_test_pch)
    endif()
    target_link_libraries(${name} PRIVATE gm_test_support ${ARG_LINKS} GTest::gtest GTest::gmock)
    set_property(GLOBAL APPEND PROPERTY GM_TEST_AREAS ${ARG_LABEL})
    set_property(GLOBAL APPEND PROPERTY GM_TEST_OBJECTS_${ARG_LABEL} ${name})

    set(command gm_tests_${ARG_LABEL})
    foreach(source IN LISTS ARG_SOURCES)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        list(APPEND command --gm_source=${source})
    endforeach()
    # The command, for a second CTest test of the same sources (another environment).
    set_target_properties(${name} PROPERTIES GM_TEST_COMMAND "${command}")

    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GAVELMOOR_RUN_DIR=${GAVELMOOR_RUN_DIR};GAVELMOOR_DATA_DIR=${PROJECT_SOURCE_DIR}/data")
endfunction()

# gm_test_programs(): after every gm_test, one program per area from the area's objects, with
# the main that creates the application object when any of its tests opens windows.
function(gm_test_programs)
    get_property(areas GLOBAL PROPERTY GM_TEST_AREAS)
    get_property(qt_areas GLOBAL PROPERTY GM_TEST_QT_AREAS)
    list(REMOVE_DUPLICATES areas)
    foreach(area IN LISTS areas)
        get_property(objects GLOBAL PROPERTY GM_TEST_OBJECTS_${area})
        if(area IN_LIST qt_areas)
            set(main gm_qt_test_main)
        else()
            set(main gm_test_main)
        endif()
        # The main's objects as the program's one source; what they need is linked beside.
        add_executable(gm_tests_${area} $<TARGET_OBJECTS:${main}>)
        target_link_libraries(gm_tests_${area} PRIVATE ${objects} gm_test_support)
        if(area IN_LIST qt_areas)
            target_link_libraries(gm_tests_${area} PRIVATE Qt6::Widgets)
        endif()
    endforeach()
endfunction()

# gm_command_test(NAME LABEL label COMMAND cmd... [FIXTURES_SETUP f] [FIXTURES_REQUIRED f]):
# a test that runs a command (a validator or a check script) rather than a GoogleTest
# program, registered under its area label like every other test.
function(gm_command_test name)
    cmake_parse_arguments(ARG "" "LABEL;TIMEOUT;FIXTURES_SETUP;FIXTURES_REQUIRED" "COMMAND" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_FIXTURES_SETUP)
        set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${ARG_FIXTURES_SETUP})
    endif()
    if(ARG_FIXTURES_REQUIRED)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${ARG_FIXTURES_REQUIRED})
    endif()
endfunction()
