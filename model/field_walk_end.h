// The end of a walk of a field list (see model/field_walk.h), included at the
// end of every model/*_fields.def. No include guard: every walk ends here.
#undef FE_SCALAR
#undef FE_ARRAY
#undef FE_TEXT16
#undef FE_TEXT8
#undef FE_WALK_ENUMERATORS
#undef FE_WALK_MEMBERS
#undef FE_WALK_ROWS_OF
