# CMake generated Testfile for 
# Source directory: /work/main/fuzz
# Build directory: /work/main/build-w/fuzz
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[fuzz_translate_sqlite_corpus]=] "/work/main/build-w/bin/fuzz_translate_sqlite" "/work/main/fuzz/corpus/translate_sqlite")
set_tests_properties([=[fuzz_translate_sqlite_corpus]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" _BACKTRACE_TRIPLES "/work/main/fuzz/CMakeLists.txt;23;add_test;/work/main/fuzz/CMakeLists.txt;28;vorne_add_fuzz;/work/main/fuzz/CMakeLists.txt;0;")
add_test([=[fuzz_translate_pg_corpus]=] "/work/main/build-w/bin/fuzz_translate_pg" "/work/main/fuzz/corpus/translate_pg")
set_tests_properties([=[fuzz_translate_pg_corpus]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" _BACKTRACE_TRIPLES "/work/main/fuzz/CMakeLists.txt;23;add_test;/work/main/fuzz/CMakeLists.txt;29;vorne_add_fuzz;/work/main/fuzz/CMakeLists.txt;0;")
add_test([=[fuzz_lookup_filter_sql_corpus]=] "/work/main/build-w/bin/fuzz_lookup_filter_sql" "/work/main/fuzz/corpus/lookup_filter_sql")
set_tests_properties([=[fuzz_lookup_filter_sql_corpus]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" _BACKTRACE_TRIPLES "/work/main/fuzz/CMakeLists.txt;23;add_test;/work/main/fuzz/CMakeLists.txt;30;vorne_add_fuzz;/work/main/fuzz/CMakeLists.txt;0;")
add_test([=[fuzz_format_corpus]=] "/work/main/build-w/bin/fuzz_format" "/work/main/fuzz/corpus/format")
set_tests_properties([=[fuzz_format_corpus]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" _BACKTRACE_TRIPLES "/work/main/fuzz/CMakeLists.txt;23;add_test;/work/main/fuzz/CMakeLists.txt;31;vorne_add_fuzz;/work/main/fuzz/CMakeLists.txt;0;")
add_test([=[fuzz_soap_codec_corpus]=] "/work/main/build-w/bin/fuzz_soap_codec" "/work/main/fuzz/corpus/soap_codec")
set_tests_properties([=[fuzz_soap_codec_corpus]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" _BACKTRACE_TRIPLES "/work/main/fuzz/CMakeLists.txt;23;add_test;/work/main/fuzz/CMakeLists.txt;32;vorne_add_fuzz;/work/main/fuzz/CMakeLists.txt;0;")
add_test([=[fuzz_bank_slip_json_corpus]=] "/work/main/build-w/bin/fuzz_bank_slip_json" "/work/main/fuzz/corpus/bank_slip_json")
set_tests_properties([=[fuzz_bank_slip_json_corpus]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" _BACKTRACE_TRIPLES "/work/main/fuzz/CMakeLists.txt;23;add_test;/work/main/fuzz/CMakeLists.txt;33;vorne_add_fuzz;/work/main/fuzz/CMakeLists.txt;0;")
add_test([=[fuzz_session_handover_corpus]=] "/work/main/build-w/bin/fuzz_session_handover" "/work/main/fuzz/corpus/session_handover")
set_tests_properties([=[fuzz_session_handover_corpus]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" _BACKTRACE_TRIPLES "/work/main/fuzz/CMakeLists.txt;23;add_test;/work/main/fuzz/CMakeLists.txt;34;vorne_add_fuzz;/work/main/fuzz/CMakeLists.txt;0;")
