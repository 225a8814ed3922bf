#pragma once

// Marks a function whose loops the compiler builds twice on x86-64: for every
// processor of the architecture, and for x86-64-v3 (AVX2, four doubles at a
// time, processors of 2013 on); the loader picks one when the program starts.
// The library is compiled without contraction into fused multiply-adds
// (-ffp-contract=off) and its loops sum in order, so both versions give the
// same bits and a moment does not depend on the machine. Elsewhere the one
// version is built.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define LUNARCAL_WIDE_VECTOR_CLONES __attribute__((target_clones("default", "arch=x86-64-v3")))
#else
#define LUNARCAL_WIDE_VECTOR_CLONES
#endif
