id	ab	ui_scale	name
int	string	float	string
1	Role/rookie	1	Rookie
2	Role/penny	1	Penny
3	Role/bruno	1	Bruno
4	Role/hopper	1	Hopper
5	Role/shadow	1	Shadow
6	Role/captain	1	Captain
7	Role/bolt	1	Bolt
8	Role/king	1	King Leo
