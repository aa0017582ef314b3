# Start-up: finding and loading the image set, the narrow screen, the window.
quelvara_add_program_test(quelvara_startup_tests app/StartupTest.cpp)
