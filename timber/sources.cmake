# Timber design: sources of the core library, tests and benchmarks.
target_sources(tolver_core PRIVATE
  timber/section_deflections.cpp
  timber/timber_design_run.cpp
)
tolver_test(timber_tests
  timber/section_deflections_test.cpp
)
