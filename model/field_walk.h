// One walk of a field list (model/*_fields.def): include this right before
// the list, with the kind of walk defined first:
//   FE_WALK_ENUMERATORS      an enumerator per field (inside the enum)
//   FE_WALK_MEMBERS          a zero-initialised data member per field
//   FE_WALK_ROWS_OF Record   a registry row per field (model/field_macros.h)
// The list ends with model/field_walk_end.h, which undefines them again.
// No include guard: every walk includes it anew.
#if defined(FE_WALK_ENUMERATORS)
#define FE_SCALAR(n, T, g, c) n,
#define FE_ARRAY(n, T, len, g, c) n,
#define FE_TEXT16(n, len, g, c) n,
#define FE_TEXT8(n, len, g, c) n,
#elif defined(FE_WALK_MEMBERS)
#define FE_SCALAR(n, T, g, c) T n = 0;
#define FE_ARRAY(n, T, len, g, c) T n[len] = {};
#define FE_TEXT16(n, len, g, c) char16_t n[len] = {};
#define FE_TEXT8(n, len, g, c) char n[len] = {};
#elif defined(FE_WALK_ROWS_OF)
#define FE_SCALAR(n, T, g, c) FE_REGISTRY_ROW_SCALAR(FE_WALK_ROWS_OF, n, T, g, c)
#define FE_ARRAY(n, T, len, g, c) FE_REGISTRY_ROW_ARRAY(FE_WALK_ROWS_OF, n, T, len, g, c)
#define FE_TEXT16(n, len, g, c) FE_REGISTRY_ROW_TEXT16(FE_WALK_ROWS_OF, n, len, g, c)
#define FE_TEXT8(n, len, g, c) FE_REGISTRY_ROW_TEXT8(FE_WALK_ROWS_OF, n, len, g, c)
#else
#error "define FE_WALK_ENUMERATORS, FE_WALK_MEMBERS or FE_WALK_ROWS_OF before including model/field_walk.h"
#endif
