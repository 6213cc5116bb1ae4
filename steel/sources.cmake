# Steel design: sources of the core library, tests and benchmarks.
target_sources(tolver_core PRIVATE
  steel/section_catalogue.cpp
  steel/steel_grade.cpp
  steel/c1c2_table.cpp
  steel/steel_design_run.cpp
)
tolver_test(steel_tests
  steel/section_catalogue_test.cpp
  steel/c1c2_table_test.cpp
  analysis/moment_distribution_test.cpp
)
