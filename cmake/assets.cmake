# Asset steps are added by assets/CMakeLists.txt.
