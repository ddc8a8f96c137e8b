// placeholder: replaced by the unit's own code
