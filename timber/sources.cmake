# SPDX-License-Identifier: GPL-3.0-or-later
# Timber design: sources of the core library, tests and benchmarks.
target_sources(tolver_core PRIVATE
  timber/timber_materials.cpp
  timber/timber_density.cpp
  timber/member_input.cpp
  timber/buckling_factors.cpp
  timber/class_scan.cpp
  timber/class_checks.cpp
  timber/lateral_buckling.cpp
  timber/timber_eigen_mcr.cpp
  timber/section_check.cpp
  timber/bearing.cpp
  timber/bracing_forces.cpp
  timber/section_search.cpp
  timber/timber_drawings.cpp
  timber/timber_report.cpp
  timber/kcrit_calculator.cpp
  timber/timber_design_run.cpp
  timber/governing_check.cpp
  timber/floor_vibration.cpp
  timber/fire_charring.cpp
  timber/fire_check.cpp
)
tolver_test(timber_tests
  timber/timber_materials_test.cpp
  timber/lateral_buckling_test.cpp
  timber/timber_eigen_mcr_test.cpp
  timber/beam_design_test.cpp
  timber/column_design_test.cpp
  timber/scan_equivalence_test.cpp
  timber/section_search_test.cpp
  timber/bracing_forces_test.cpp
  timber/section_check_test.cpp
  timber/bearing_test.cpp
  timber/serviceability_test.cpp
  timber/deflection_limits_test.cpp
  timber/kcrit_calculator_test.cpp
  timber/timber_report_test.cpp
  timber/timber_drawings_test.cpp
  timber/governing_check_test.cpp
  timber/floor_vibration_test.cpp
  timber/fire_charring_test.cpp
  timber/fire_check_test.cpp
)
target_compile_definitions(timber_tests PRIVATE TOLVER_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
if(TOLVER_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  add_executable(timber_design_bench bench/timber_design_bench.cpp)
  target_link_libraries(timber_design_bench PRIVATE tolver_core benchmark::benchmark)
endif()
