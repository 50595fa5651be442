# Compiler launcher, linker and warnings shared by every target.
find_program(QC_CCACHE ccache)
if(QC_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QC_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${QC_CCACHE})
endif()

find_program(QC_MOLD mold)
if(QC_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The optimised build puts each function and datum in a section of its own
# and the linker drops those that nothing reaches: about a quarter of the
# game's executable was code that nothing in it calls.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections>)

add_library(qc_options INTERFACE)
target_compile_options(qc_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:GNU>:-fdiagnostics-color=always>)

if(QC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(QC_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(QC_FUZZ)
  # Coverage for libFuzzer everywhere; the fuzz targets add the fuzzer's main.
  # clang 14 cannot emit the function-type check beside the coverage
  # counters ("cannot represent a difference across sections"): it is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
