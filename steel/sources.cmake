# Steel design: sources of the core library, tests and benchmarks.
target_sources(tolver_core PRIVATE
  steel/steel_design_run.cpp
)
