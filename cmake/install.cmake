# `cmake --install build [--prefix DIR] [--strip]`: the game, the local server
# and the built assets, laid out as in the build folder (bin/ beside assets/),
# which is where the executables look for their assets.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/quillcrest CACHE PATH "where cmake --install puts the game" FORCE)
endif()
install(TARGETS quillcrest quillcrest-server RUNTIME DESTINATION bin)
install(DIRECTORY ${QC_ASSETS_OUTPUT}/ DESTINATION assets)
