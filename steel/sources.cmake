# SPDX-License-Identifier: GPL-3.0-or-later
# Steel design: sources of the core library, tests and benchmarks.
target_sources(tolver_core PRIVATE
  steel/section_catalogue.cpp
  steel/steel_grade.cpp
  steel/steel_loading.cpp
  steel/section_classification.cpp
  steel/web_class_under_load.cpp
  steel/second_order.cpp
  steel/cross_section_checks.cpp
  steel/flexural_buckling.cpp
  steel/critical_moment.cpp
  steel/eigen_critical_moment.cpp
  steel/ltb_segments.cpp
  steel/lateral_torsional_buckling.cpp
  steel/member_interaction.cpp
  steel/buckling_curve_graph.cpp
  steel/rectangular_hollow_section.cpp
  steel/circular_hollow_section.cpp
  steel/rolled_section_checks.cpp
  steel/hollow_section_checks.cpp
  steel/steel_report.cpp
  steel/steel_design_run.cpp
  steel/governing_check.cpp
  steel/fire_material.cpp
  steel/fire_standard_curve.cpp
  steel/fire_heating.cpp
  steel/fire_section.cpp
  steel/fire_section_factor.cpp
  steel/fire_resistance.cpp
  steel/fire_critical_temperature.cpp
  steel/fire_protection.cpp
  steel/fire_design.cpp
  steel/steel_fire_run.cpp
)
tolver_test(steel_tests
  steel/section_catalogue_test.cpp
  steel/section_classification_test.cpp
  steel/cross_section_checks_test.cpp
  steel/flexural_buckling_test.cpp
  steel/lateral_torsional_buckling_test.cpp
  steel/ltb_segments_test.cpp
  steel/eigen_critical_moment_test.cpp
  steel/member_interaction_test.cpp
  steel/second_order_test.cpp
  steel/hollow_sections_test.cpp
  steel/steel_design_run_test.cpp
  steel/steel_report_test.cpp
  steel/governing_check_test.cpp
  steel/fire_material_test.cpp
  steel/fire_heating_test.cpp
  steel/fire_section_factor_test.cpp
  steel/fire_resistance_test.cpp
  steel/fire_critical_temperature_test.cpp
  steel/fire_protection_test.cpp
  steel/fire_design_test.cpp
  steel/steel_fire_run_test.cpp
)
target_compile_definitions(steel_tests PRIVATE TOLVER_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
if(TOLVER_BUILD_BENCH)
  add_executable(steel_design_bench bench/steel_design_bench.cpp)
  target_link_libraries(steel_design_bench PRIVATE tolver_core benchmark::benchmark)
endif()
